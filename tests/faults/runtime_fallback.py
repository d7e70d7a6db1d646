"""Two windows of one user on the same files when no private runtime folder can be had
(XDG_RUNTIME_DIR unset, and $TMPDIR/tarnivox-<uid> planted by another user, uid 65534): the
second start is refused with a sentence naming the folder of the files, and the first window
goes on and saves its history. Skipped when the test cannot act as another user.

usage: runtime_fallback.py TARNIVOX"""

import os
import select
import signal
import subprocess
import sys
import time

from faultlib import SKIP, checker, scratch

window = os.path.abspath(sys.argv[1])
check = checker("runtime_fallback")


def stop(process):
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return False
    return True


with scratch() as folder:
    os.chmod(folder.path, 0o755)
    home = os.path.join(folder.path, "home")
    temporary = os.path.join(folder.path, "tmp")
    start = os.path.join(folder.path, "start")
    for made in (home, temporary, start):
        os.mkdir(made)
    os.chmod(temporary, 0o1777)
    planted = os.path.join(temporary, "tarnivox-%d" % os.geteuid())
    if subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                       "mkdir", "-m", "700", planted], capture_output=True).returncode != 0:
        print("skipped: cannot act as user 65534 here")
        sys.exit(SKIP)
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME")}
    environment.update(QT_QPA_PLATFORM="offscreen", HOME=home, TMPDIR=temporary)
    first = subprocess.Popen([window], cwd=start, env=environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    # More time under the sanitizers, which slow the start several times.
    starting = 15 if "ASAN_OPTIONS" in os.environ else 4
    time.sleep(starting)
    check.expect(first.poll() is None, "the first window did not start")
    second = subprocess.Popen([window], cwd=start, env=environment, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
    ready, _, _ = select.select([second.stderr], [], [], 20)
    line = second.stderr.readline().decode() if ready else ""
    files = os.path.join(home, ".config", "tarnivox")
    check.expect(line == "Tarnivox is already running with the files in %s. Close it before "
                 "starting it again.\n" % files, "the second start: %r" % line)
    # Its box is closed by the signal like any other.
    check.expect(stop(second), "the second start did not end on SIGTERM")
    check.expect(second.returncode == 1, "the second start's exit status: %r" % second.returncode)
    check.expect(first.poll() is None, "the first window ended")
    check.expect(stop(first) and first.returncode == 0, "the first window did not end well")
    check.expect(os.path.exists(os.path.join(files, "settings.ini")),
                 "the first window saved no settings")
    # With the first window gone, a start goes ahead.
    third = subprocess.Popen([window], cwd=start, env=environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE)
    time.sleep(starting)
    check.expect(third.poll() is None, "a start after the first window ended was refused: %r"
                 % (third.stderr.read() if third.poll() is not None else b""))
    stop(third)

check.finish()
