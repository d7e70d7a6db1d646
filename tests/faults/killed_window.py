"""The window killed without warning (SIGKILL, as a crash or a power cut ends it) two seconds
after the user's last change: the calculations typed before are in its files, the variable in
the state file and the entries in the history of settings.ini. The real window program on a
private Xvfb display, typed into with xdotool.

usage: killed_window.py TARNIVOX"""

import os
import shutil
import signal
import subprocess
import sys
import time

from faultlib import SKIP, checker, read, scratch, write

window = os.path.abspath(sys.argv[1])
check = checker("killed_window")
for tool in ("Xvfb", "xdotool", "xdpyinfo"):
    if shutil.which(tool) is None:
        print("SKIP: %s is not installed" % tool)
        sys.exit(SKIP)

SETTINGS = b"[main]\nlanguage=en\nautoCheckForUpdates=false\n"
# Seconds the window is given to start (more under the sanitizers, which slow the start).
STARTING = 30 if "ASAN_OPTIONS" in os.environ else 10
# The manual's promise: each file is saved within a second of a change.
SAVED_WITHIN = 1.0



def private_display():
    """An Xvfb server and its display name. Another server taking the same number at the same
    moment makes this one give up, so a display that does not answer is started afresh."""
    for _ in range(5):
        ready, written = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(written), "-screen", "0",
                                   "800x600x24", "-nolisten", "tcp"], pass_fds=(written,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(written)
        name = ":" + os.read(ready, 64).decode().strip()
        os.close(ready)
        deadline = time.monotonic() + 10
        while server.poll() is None and time.monotonic() < deadline:
            if subprocess.run(["xdpyinfo", "-display", name], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=10).returncode == 0:
                return server, name
            time.sleep(0.2)
        if server.poll() is None:
            server.kill()
        server.wait()
    print("SKIP: no private Xvfb display could be started")
    sys.exit(SKIP)


server, display = private_display()
try:
    with scratch() as folder:
        os.chmod(folder.path, 0o700)
        write(os.path.join(folder.path, "settings.ini"), SETTINGS)
        environment = dict(os.environ, DISPLAY=display, HOME=folder.path)
        environment.pop("QT_QPA_PLATFORM", None)
        # The X11 keyboard library reads a string through strndup past its terminating byte,
        # which strict string checks report although strndup stops at the length it is given.
        if "ASAN_OPTIONS" in environment:
            environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
        process = subprocess.Popen([window], cwd=folder.path, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def xdotool(*arguments):
            return subprocess.run(["xdotool"] + list(arguments), env=environment,
                                  capture_output=True, timeout=STARTING + 10)

        # The display may take a moment to accept its first client.
        deadline = time.monotonic() + STARTING
        while True:
            found = xdotool("search", "--onlyvisible", "--name", "Tarnivox")
            windows = found.stdout.split()
            if windows or time.monotonic() > deadline:
                break
            time.sleep(0.5)
        check.expect(bool(windows), "the window did not show: %r; the program %s"
                     % (found.stderr, "is running" if process.poll() is None
                        else "ended with status %d" % process.returncode))
        if windows:
            xdotool("windowfocus", "--sync", windows[0])
            time.sleep(0.5)
            for line in ("kept=6*7", "2+3"):
                xdotool("type", "--delay", "30", line)
                xdotool("key", "Return")
            # The keys are handled after xdotool returns; under the sanitizers more slowly.
            time.sleep(SAVED_WITHIN + (3 if "ASAN_OPTIONS" in os.environ else 1))
        process.send_signal(signal.SIGKILL)
        process.wait()
        state = os.path.join(folder.path, "calcsettings")
        stored = read(state) if os.path.exists(state) else b""
        check.expect(b"vkept\x0042\x00" in stored, "the variable was lost: %r" % stored[:200])
        settings = read(os.path.join(folder.path, "settings.ini"))
        # settings.ini writes "=" in a value as "\\=".
        check.expect(b"kept\\=6*7" in settings and b"2+3" in settings,
                     "the history was lost: %r" % settings[:400])
finally:
    server.terminate()
    server.wait()

check.finish()
