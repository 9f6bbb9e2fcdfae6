#!/usr/bin/python3
"""What a blind builder hears from stock Orca, with no Orca setting changed,
while choosing a window with keys and looking up its rough opening.

Orca runs headless on the test's own X server, session bus and accessibility
bus, with a private home; its customisation module (orca/ beside this file)
writes every utterance to a file instead of a sound card. The test types with
real keys and clicks the unit buttons, waits for each expected utterance, and
at the end checks that every step was heard exactly as expected: each list
value once on focus and once per change, the result once per press.

Usage: orca_speech.py <path to quorvel>
Exit status 77 (skipped) only when no accessibility bus can be started.
"""

import fcntl
import json
import os
import shutil
import subprocess
import sys
import tempfile

from desktop_session import Failed, enter_private_session, start_program, start_x_server, stop, \
    wait_for

enter_private_session()

import pyatspi  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
CUSTOMIZATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca",
                              "orca-customizations.py")
# Orca handles every key and event through the accessibility bus; on a loaded
# two-core machine with the sanitizers that can take seconds.
TIMEOUT = 60
# Orca will not start while another Orca of this user runs: runs of this test
# from any build wait for each other here.
LOCK = os.path.join(tempfile.gettempdir(), f"quorvel-orca-{os.getuid()}.lock")

IDH3048_FEET = "2'-6 1/2\" x 4'-0 1/4\""
IDH3048_MM = "775 x 1,226"


class Transcript:
    """The utterances Orca has written so far."""

    def __init__(self, path):
        self.path = path

    def entries(self):
        with open(self.path, encoding="utf-8") as log:
            lines = log.read().split("\n")
        # The last line may still be half written.
        return [json.loads(line) for line in lines[:-1]]

    def said(self, start=0, end=None):
        return [entry["say"] for entry in self.entries()[start:end] if "say" in entry]


class Scenario:
    def __init__(self, speech, app):
        self.speech = speech
        self.app = app
        self.steps = []  # (what, expected utterances, where its speech starts)

    def step(self, what, act, expected, whole=True):
        """Does act(), then waits until Orca has said the expected utterances in
        that order. With whole, they must be all it says until the next step."""
        start = len(self.speech.entries())
        self.steps.append((what, expected if whole else None, start))
        act()

        def heard():
            said = iter(self.speech.said(start))
            return all(any(expectation(text) for text in said) for expectation in expected)

        wait_for(f"{what}: {[e.__doc__ for e in expected]}", heard, TIMEOUT)

    def keys(self, *names):
        def act():
            for name in names:
                subprocess.run(["xdotool", "key", name], check=True)
        return act

    def click(self, role, name):
        def act():
            node = self.find(role, name)
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                            str(box.y + box.height // 2), "click", "1"], check=True)
        return act

    def find(self, role, name):
        def search(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None:
                    continue
                if child.getRoleName() == role and child.name == name:
                    return child
                found = search(child)
                if found:
                    return found
            return None
        return wait_for(f"{role} {name!r} in the accessibility tree", lambda: search(self.app))

    def verify(self):
        """Each step said exactly what it should, nothing twice: a step's speech
        runs until the next step began."""
        problems = []
        bounds = [start for _, _, start in self.steps[1:]] + [None]
        for (what, expected, start), end in zip(self.steps, bounds):
            said = self.speech.said(start, end)
            print(f"{what:38} {said}")
            if expected is None:
                continue
            if len(said) != len(expected) or not all(e(t) for e, t in zip(expected, said)):
                problems.append(f"{what}: expected {[e.__doc__ for e in expected]}, heard {said}")
        return problems


def exactly(text):
    def matches(said):
        return said == text
    matches.__doc__ = text
    return matches


def value(text):
    """A list's new value, read alone."""
    return exactly(text)


def focused_list(label, current):
    """A list that gets the focus: its label and role, then its value."""
    return [exactly(f"{label} combo box."), exactly(f"{current}.")]


def result(text):
    """The result, as its own notification; Orca ends it with a full stop
    when it ends in a letter or digit."""
    def matches(said):
        return said in (f"notification {text}", f"notification {text}.")
    matches.__doc__ = f"notification {text}"
    return matches


def containing(text):
    def matches(said):
        return text in said
    matches.__doc__ = f"... {text} ..."
    return matches


def scenario(s):
    s.step("click on the title picture", s.click("image", "Window picture"),
           [], whole=False)
    s.step("Tab to Enter", s.keys("Tab"), [exactly("Enter push button.")])
    s.step("Tab to COMPANY", s.keys("Tab"), focused_list("COMPANY", "WEATHER SEAL"))
    s.step("Down in COMPANY", s.keys("Down"), [value("INTEGRITY")])
    s.step("Tab to TYPE", s.keys("Tab"), focused_list("TYPE", "AWNING"))
    s.step("Down in TYPE", s.keys("Down"), [value("CASEMENT")])
    s.step("End in TYPE", s.keys("End"), [value("TRANSOM")])
    s.step("Up in TYPE", s.keys("Up"), [value("SLIDING PATIO DOOR")])
    s.step("Home in TYPE", s.keys("Home"), [value("AWNING")])
    s.step("typing d in TYPE", s.keys("d"), [value("DOUBLE HUNG")])
    s.step("Tab to SIZE", s.keys("Tab"), focused_list("SIZE", "IDH2636"))
    s.step("Down in SIZE", s.keys("Down"), [value("IDH2648")])
    # The popup says how long it is and which entry it opens on, then speaks
    # its entries itself; the choice is heard as the focus comes back, once.
    s.step("F4 opens the SIZE popup", s.keys("F4"),
           [exactly("List with 13 items."), exactly("IDH2648.")])
    s.step("Down in the popup", s.keys("Down"), [exactly("IDH2660.")])
    s.step("Down in the popup again", s.keys("Down"), [exactly("IDH3036.")])
    s.step("Return chooses", s.keys("Return"), focused_list("SIZE", "IDH3036"))
    s.step("Down in SIZE again", s.keys("Down"), [value("IDH3048")])
    s.step("Tab to the unit box", s.keys("Tab"),
           [exactly("Feet."), exactly("selected radio button")])
    s.step("Tab to Enter", s.keys("Tab"), [exactly("Enter push button.")])
    s.step("Space on Enter", s.keys("space"), [result(IDH3048_FEET)])
    s.step("Space on Enter again", s.keys("space"), [result(IDH3048_FEET)])
    s.step("Return on Enter", s.keys("Return"), [result(IDH3048_FEET)])
    s.step("click on mm", s.click("radio button", "mm"),
           [exactly("mm."), exactly("selected radio button"), result(IDH3048_MM)])
    s.step("click on Feet", s.click("radio button", "Feet"),
           [exactly("Feet."), exactly("selected radio button"), result(IDH3048_FEET)])
    s.step("click on Feet again", s.click("radio button", "Feet"), [result(IDH3048_FEET)])
    # Flat review, line by line up from the focus on Feet, finds the result.
    s.step("review lines upwards", review_upwards_until(s, IDH3048_FEET),
           [containing(IDH3048_FEET)], whole=False)


def review_upwards_until(s, text, lines=8):
    """Orca's previous-line review command, until a line holds text."""
    def act():
        for _ in range(lines):
            start = len(s.speech.entries())
            s.keys("KP_Home")()
            line = wait_for("Orca reads the line above", lambda: s.speech.said(start), TIMEOUT)
            if any(text in said for said in line):
                return
    return act


def start_orca(home, log):
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs)
    shutil.copy(CUSTOMIZATIONS, prefs)
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    if others:
        raise Failed(f"another Orca of this user runs (process {', '.join(others)}); "
                     "Orca would refuse to start a second one")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               GSETTINGS_BACKEND="memory", QUORVEL_ORCA_SPEECH_LOG=log)
    output = open(os.path.join(home, "orca.out"), "w")
    return subprocess.Popen(["orca", "-u", prefs], env=env, stdout=output,
                            stderr=subprocess.STDOUT)


def main():
    if shutil.which("orca") is None:
        print("FAIL: orca is not installed (tools/install-deps.sh installs it)")
        return 1
    home = tempfile.mkdtemp(prefix="quorvel-orca-")
    log = os.path.join(home, "speech.log")
    open(log, "w").close()
    speech = Transcript(log)
    server = orca = program = None
    problems = []
    with open(LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            server, display = start_x_server()
            os.environ["DISPLAY"] = display
            orca = start_orca(home, log)
            wait_for("Orca says it is on", lambda: "Screen reader on." in speech.said(), TIMEOUT)
            program, app = start_program(PROGRAM)
            s = Scenario(speech, app)
            s.step("the program starts", lambda: None, [exactly("mm.")], whole=False)
            try:
                scenario(s)
            except Failed as failure:
                problems.append(str(failure))
            problems += s.verify()
            if program.poll() is not None:
                problems.append(f"quorvel ended early with status {program.returncode}")
            if orca.poll() is not None:
                problems.append(f"Orca ended early with status {orca.returncode}")
        except Failed as failure:
            problems.append(str(failure))
        finally:
            stop(orca)
            stop(program)
            stop(server)
    for problem in problems:
        print(f"FAIL {problem}")
    if problems:
        with open(os.path.join(home, "orca.out")) as output:
            print("Orca's output:\n" + output.read()[-4000:])
    shutil.rmtree(home, ignore_errors=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
