"""The window with an error box open: the box holds no lock of the state file, so a console
run on it goes on at once, and SIGTERM, SIGINT or SIGHUP end the window within seconds,
whatever box is open. The damaged file it found is kept as FILE.bak, and the close saves.

usage: boxes_and_signals.py TARNIVOX TARNIVOX_CLI"""

import os
import signal
import subprocess
import sys
import time

from faultlib import UNLOADABLE, checker, read, scratch, write

window, cli = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
check = checker("boxes_and_signals")

SETTINGS = b"[main]\nlanguage=en\nautoCheckForUpdates=false\n"
GOOD = b"\x01vx\x001.5\x00"
DAMAGED = b"\x01vx\x00"
# Seconds the window is given to start and show its box (more under the sanitizers, which slow
# the start several times), and to end after a signal.
STARTING = 15 if "ASAN_OPTIONS" in os.environ else 4
ENDING = 10


def start(folder):
    """The window started in folder, which holds its files (a portable start)."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=folder)
    return subprocess.Popen([window], cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)


def end(process, signal_number, where):
    """Sends the signal; the window must end by itself within ENDING seconds."""
    began = time.monotonic()
    process.send_signal(signal_number)
    try:
        process.wait(timeout=ENDING)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        check.expect(False, "%s: still running %d s after the signal" % (where, ENDING))
        return None
    return time.monotonic() - began


timings = []
cases = [("a damaged file at start-up", signal.SIGTERM, True),
         ("a damaged file while running", signal.SIGINT, False),
         ("a damaged file while running, hang-up", signal.SIGHUP, False)]
for where, signal_number, at_start in cases:
    with scratch() as folder:
        os.chmod(folder.path, 0o700)
        state = os.path.join(folder.path, "calcsettings")
        write(os.path.join(folder.path, "settings.ini"), SETTINGS)
        write(state, DAMAGED if at_start else GOOD)
        process = start(folder.path)
        time.sleep(STARTING)
        if not at_start:
            # Another program leaves the file damaged: the window says so in a box.
            write(state, DAMAGED)
            time.sleep(2)
        check.expect(process.poll() is None, "%s: the window did not start: %r"
                     % (where, process.stderr.read() if process.poll() is not None else b""))
        # The box holds no lock: the console is not kept waiting.
        began = time.monotonic()
        done = subprocess.run([cli, "--state", state, "y=2"], capture_output=True, timeout=60)
        waited = time.monotonic() - began
        check.expect(waited < 5, "%s: the console waited %.1f s behind the box" % (where, waited))
        check.expect(done.returncode == 1 and
                     done.stderr.decode() == "error: %s\n" % (UNLOADABLE % state),
                     "%s: console %d %r" % (where, done.returncode, done.stderr))
        took = end(process, signal_number, where)
        if took is not None:
            timings.append(took)
            check.expect(process.returncode == 0, "%s: exit status %d" % (where, process.returncode))
        check.expect(os.path.exists(state + ".bak") and read(state + ".bak") == DAMAGED,
                     "%s: the damaged file was not kept as .bak" % where)
        # What the window held is in the file it saved at close, which loads.
        done = subprocess.run([cli, "--state", state, "x+1"], capture_output=True, timeout=60)
        if at_start:
            check.expect(done.stderr == b"error: Unknown variable: x\n",
                         "%s: the file saved at close: %r" % (where, done.stderr))
        else:
            check.expect(done.returncode == 0 and done.stdout == b"2.5\n",
                         "%s: the file saved at close: %d %r %r"
                         % (where, done.returncode, done.stdout, done.stderr))

check.finish("ended %s s after the signal" % ", ".join("%.1f" % t for t in timings))
