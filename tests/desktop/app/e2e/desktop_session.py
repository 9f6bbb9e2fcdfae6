"""What the end-to-end tests share: a private session bus with its own
accessibility bus, a virtual X server, and polling for a condition.

A test calls enter_private_session() first thing: it runs the test again
under dbus-run-session, so that the accessibility bus it starts is its own
and not a desktop's that happens to be around, and skips (exit status 77)
when that bus cannot be started."""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SESSION_MARK = "QUORVEL_E2E_IN_SESSION"
RUNTIME_MARK = "QUORVEL_E2E_RUNTIME_DIR"


def skip(reason):
    print(f"SKIP: {reason}", file=sys.stderr)
    sys.exit(SKIP)


class Failed(Exception):
    pass


def enter_private_session():
    if os.environ.get(SESSION_MARK) != "1":
        if shutil.which("dbus-run-session") is None:
            skip("dbus-run-session is not installed, so no session bus for the accessibility bus")
        # The accessibility bus launcher puts its socket in the user's runtime
        # folder (~/.cache without one), where the bus of a test running at the
        # same time would replace it: each session gets a folder of its own.
        runtime = tempfile.mkdtemp(prefix="quorvel-e2e-runtime-")
        env = dict(os.environ, **{SESSION_MARK: "1", "XDG_RUNTIME_DIR": runtime,
                                  RUNTIME_MARK: runtime})
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)
    runtime = os.environ.get(RUNTIME_MARK)
    if runtime and runtime == os.environ.get("XDG_RUNTIME_DIR"):
        atexit.register(shutil.rmtree, runtime, ignore_errors=True)

    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
        if not reply.unpack()[0]:
            skip("the accessibility bus launcher gave no address")
    except GLib.Error as error:
        skip(f"the accessibility bus cannot start: {error.message}")


def wait_for(what, probe, timeout=10.0):
    """Polls probe() until it returns something true; fails naming what was awaited
    and what probe() last returned."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
        except Exception as error:  # a node can vanish while the tree changes
            last = error
        if last and not isinstance(last, Exception):
            return last
        if time.monotonic() > deadline:
            raise Failed(f"{what}: still {last!r} after {timeout:g} s")
        time.sleep(0.05)


def start_x_server():
    """Starts Xvfb on the first free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise Failed("Xvfb did not start")
    return server, f":{number}"


def stop(process, timeout=10):
    """Ends a process this test started, by its id, politely first."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_program(program, language=None):
    """Starts the program on the accessibility bus and gives its window the
    keyboard focus; returns the process and its application node. language,
    when given, is the LANG of the program's session, with LANGUAGE, LC_ALL
    and LC_MESSAGES taken away so that LANG alone decides."""
    import pyatspi

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1")
    if language is not None:
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(variable, None)
        env["LANG"] = language
    process = subprocess.Popen([program], env=env)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Quorvel":
                return app
        return None

    try:
        app = wait_for("quorvel on the accessibility bus", application, timeout=30)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 "^Tevrin$"], capture_output=True, text=True, timeout=30,
                                check=True).stdout.split()[0]
        # There is no window manager to hand the new window the focus.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    except BaseException:
        stop(process)
        raise
    return process, app
