#!/usr/bin/python3
"""A blind builder's trial of the page's Job view: stock Orca on Debian's
chromium, in a window on a virtual X server, driven by keys only.

Not a test: it asserts nothing, it writes what Orca said. For every step, the
keys pressed and every utterance Orca logged after them, in order, go to
TRANSCRIPT (text) and TRANSCRIPT.json.

usage: tools/orca-web-trial.py SITE TRANSCRIPT
  SITE: a built page (the folder holding index.html, as tools/build-web.sh
  leaves it); it is copied, so nothing is written into it.

Orca runs with a private home and no setting changed beyond its customisation
module (tests/desktop/app/e2e/orca/), which logs speech instead of sounding it and
switches braille off. Only one Orca per user can run, so this waits for the
Orca test, and the test for this.
"""

import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
E2E = os.path.join(REPO, "tests", "desktop", "app", "e2e")
sys.path.insert(0, E2E)

from desktop_session import Failed, enter_private_session, start_x_server, stop, wait_for  # noqa: E402

enter_private_session()

CUSTOMIZATIONS = os.path.join(E2E, "orca", "orca-customizations.py")
LOCK = os.path.join(tempfile.gettempdir(), f"quorvel-orca-{os.getuid()}.lock")
# The flags every browser journey of the page uses, and accessibility on:
# a window of its own, not headless, which exposes nothing to Orca.
CHROMIUM_FLAGS = ["--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--force-renderer-accessibility", "--lang=en-US", "--accept-lang=en-US",
                  "--window-position=0,0", "--window-size=1024,768", "--no-default-browser-check",
                  "--password-store=basic"]
# Orca's speech counts as settled once nothing new is logged for this long;
# the form answers 400 ms after typing pauses, so this leaves room for that.
QUIET = 2.5
LONGEST = 40


class SpeechLog:
    def __init__(self, path):
        self.path = path

    def entries(self):
        with open(self.path, encoding="utf-8") as log:
            lines = log.read().split("\n")
        return [json.loads(line) for line in lines[:-1]]  # the last may be half written


def words(entry):
    kind, text = next(iter(entry.items()))
    return text if kind == "say" else f"[{kind}: {text}]"


class Trial:
    def __init__(self, speech):
        self.speech = speech
        self.steps = []  # {"step": what, "presses": [{"keys": ..., "said": [...]}]}

    def settle(self, start, quiet=QUIET):
        """Waits until Orca has logged nothing new for quiet seconds; returns
        what it logged since start."""
        began = time.monotonic()
        count, changed = len(self.speech.entries()), time.monotonic()
        while time.monotonic() - began < LONGEST:
            time.sleep(0.1)
            now = len(self.speech.entries())
            if now != count:
                count, changed = now, time.monotonic()
            elif time.monotonic() - changed >= quiet:
                break
        return [words(e) for e in self.speech.entries()[start:]]

    def step(self, what):
        self.steps.append({"step": what, "presses": []})
        print(f"== {what}", flush=True)

    def press(self, *keys, typed=None, quiet=QUIET):
        """Presses keys (xdotool names) one after another, or types text;
        returns what Orca said after them."""
        start = len(self.speech.entries())
        if typed is not None:
            subprocess.run(["xdotool", "type", "--delay", "120", typed], check=True)
            label = f"type {typed!r}"
        else:
            for key in keys:
                subprocess.run(["xdotool", "key", key], check=True)
                time.sleep(0.15)
            label = " ".join(keys)
        said = self.settle(start, quiet)
        self.steps[-1]["presses"].append({"keys": label, "said": said})
        print(f"   {label:24} {said}", flush=True)
        return said

    def press_until(self, key, pattern, most=25):
        """Presses key until Orca says something matching pattern, as a
        listener tabs on until they hear the control they want."""
        for _ in range(most):
            said = self.press(key, quiet=1.5)
            if any(re.search(pattern, text) for text in said):
                return said
        raise Failed(f"{key} x{most} never reached {pattern!r}")

    def write(self, path):
        with open(path + ".json", "w", encoding="utf-8") as out:
            json.dump(self.steps, out, ensure_ascii=False, indent=1)
        with open(path, "w", encoding="utf-8") as out:
            for n, step in enumerate(self.steps, 1):
                out.write(f"{n}. {step['step']}\n")
                for press in step["presses"]:
                    out.write(f"   keys: {press['keys']}\n")
                    for text in press["said"]:
                        out.write(f"      > {text}\n")
                out.write("\n")


def scenario(t):
    t.step("the page loads")
    wait_for("Orca hears the page finish loading", lambda: any(
        "Finished loading" in e.get("say", "") for e in t.speech.entries()), LONGEST)
    t.press(quiet=4)
    t.step("Tab to the Job link and Enter")
    t.press_until("Tab", r"^Job\b.*link|link.*\bJob\b")
    t.press("Return", quiet=4)
    t.step("Tab to New job and Enter")
    t.press_until("Tab", r"New job")
    t.press("Return", quiet=3)
    t.step("name the job")
    t.press(typed="Lee house")
    t.step("Tab to the unit, then to the measured opening, and type it")
    t.press_until("Tab", r"^Unit")
    t.press_until("Tab", r"Measured opening")
    t.press(typed="36 1/2 x 48")
    # On the sizes Orca leaves focus mode: Down reads the next size, Space
    # chooses it, as with any radio group in browse mode.
    t.step("Tab to the sizes, Down to the nearest, Space to choose it")
    t.press("Tab")
    t.press("Down")
    t.press("space")
    t.step("Tab to Add opening and Enter")
    t.press_until("Tab", r"Add opening.*button")
    t.press("Return", quiet=3)

    t.step("second opening: the second of the offered sizes")
    t.press_until("Tab", r"Measured opening")
    t.press(typed="24 x 36")
    t.press("Tab")
    t.press("Down")
    t.press("Down")
    t.press("space")
    t.press_until("Tab", r"Add opening.*button")
    t.press("Return", quiet=3)

    t.step("third opening: left without a size")
    t.press_until("Tab", r"Measured opening")
    t.press(typed="30 x 60")
    t.press_until("Tab", r"Add opening.*button")
    t.press("Return", quiet=3)

    t.step("a refused measurement, then Add")
    t.press_until("Tab", r"Measured opening")
    t.press(typed="wide")
    t.press_until("Tab", r"Add opening.*button")
    t.press("Return", quiet=3)
    t.step("back to the measurement, fix it, choose the nearest size and Add")
    t.press_until("shift+Tab", r"Measured opening")
    t.press("ctrl+a")
    t.press(typed="48 x 60")
    t.press("Tab")
    t.press("Down")
    t.press("space")
    t.press_until("Tab", r"Add opening.*button")
    t.press("Return", quiet=3)

    t.step("Delete W2")
    t.press_until("Tab", r"Delete W2")
    t.press("Return", quiet=3)
    t.step("Undo")
    t.press_until("shift+Tab", r"^Undo", most=30)
    t.press("Return", quiet=3)

    t.step("Tab on to Export job file and Enter")
    t.press_until("Tab", r"Export job file", most=30)
    t.press("Return", quiet=4)


def start_orca(home, log):
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    shutil.copy(CUSTOMIZATIONS, prefs)
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        raise Failed(f"another Orca of this user runs (process {', '.join(others)})")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               GSETTINGS_BACKEND="memory", QUORVEL_ORCA_SPEECH_LOG=log)
    output = open(os.path.join(home, "orca.out"), "w")
    return subprocess.Popen(["orca", "-u", prefs], env=env, stdout=output, stderr=subprocess.STDOUT)


def start_chromium(url, profile, downloads):
    flags = list(CHROMIUM_FLAGS)
    if os.getuid() == 0:
        flags.append("--no-sandbox")
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as prefs:
        json.dump({"download": {"default_directory": downloads, "prompt_for_download": False}}, prefs)
    env = dict(os.environ, LANG="en_US.UTF-8", LANGUAGE="en_US")
    browser = subprocess.Popen(["chromium", *flags, f"--user-data-dir={profile}", url], env=env,
                               stdout=subprocess.DEVNULL, stderr=open(profile + ".err", "w"),
                               start_new_session=True)
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "chromium"],
                            capture_output=True, text=True, timeout=60, check=True).stdout.split()[-1]
    # There is no window manager to hand the new window the focus.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return browser


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().split("\n\n")[2])
    site, transcript = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    home = tempfile.mkdtemp(prefix="quorvel-orca-trial-")
    copy = os.path.join(home, "site")
    shutil.copytree(site, copy)
    log = os.path.join(home, "speech.log")
    open(log, "w").close()
    trial = Trial(SpeechLog(log))
    server = orca = browser = page = None
    status = 0
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            page = subprocess.Popen([sys.executable, os.path.join(REPO, "web", "serve.py"), copy, "0"],
                                    stdout=subprocess.PIPE, text=True)
            url = page.stdout.readline().strip() + "#"
            server, display = start_x_server()
            os.environ["DISPLAY"] = display
            orca = start_orca(home, log)
            wait_for("Orca says it is on",
                     lambda: any(e.get("say") == "Screen reader on." for e in trial.speech.entries()), 60)
            browser = start_chromium(url, os.path.join(home, "profile"), os.path.join(home, "downloads"))
            scenario(trial)
        except (Failed, subprocess.SubprocessError) as failure:
            print(f"FAIL {failure}", file=sys.stderr)
            status = 1
        finally:
            trial.write(transcript)
            if browser is not None:
                stop(browser)
                try:
                    os.killpg(browser.pid, 9)  # its helper processes
                except ProcessLookupError:
                    pass
            stop(orca)
            stop(server)
            stop(page)
    if status:
        with open(os.path.join(home, "orca.out")) as output:
            print("Orca's output:\n" + output.read()[-3000:], file=sys.stderr)
    shutil.rmtree(home, ignore_errors=True)
    print(f"transcript: {transcript}")
    return status


if __name__ == "__main__":
    sys.exit(main())
