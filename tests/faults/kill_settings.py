"""Kills a program that saves settings files with zini::iniFile::save in a loop with SIGKILL at
random moments, a few hundred times. After every kill the file must load and be byte for byte
one complete document, and saving must still work.

With --clear-stale, temporary files that a killed save left beside the settings file are
removed after each check, so that every run exercises a real save; without it they stay, and
a save after all the kills must still work.

usage: kill_settings.py INIFAULT [RUNS] [SEED] [--clear-stale]"""

import os
import random
import subprocess
import sys
import time

from faultlib import checker, scratch

clear_stale = "--clear-stale" in sys.argv
if clear_stale:
    sys.argv.remove("--clear-stale")
inifault = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 8)
entries = "500"
check = checker("kill_settings")

with scratch() as folder:
    settings = os.path.join(folder.path, "settings.ini")
    done = subprocess.run([inifault, "save", settings, entries], capture_output=True)
    check.expect(done.returncode == 0, "first save: %r" % done.stdout)

    counters = set()
    stale = 0
    for run in range(runs):
        writer = subprocess.Popen([inifault, "write", settings, entries],
                                  stderr=subprocess.DEVNULL)
        time.sleep(random.uniform(0.002, 0.05))
        writer.kill()
        writer.wait()
        verdict = subprocess.run([inifault, "check", settings, entries], capture_output=True,
                                 text=True)
        if not check.expect(verdict.returncode == 0, "run %d: %s" % (run, verdict.stdout.strip())):
            break
        counters.add(verdict.stdout.strip())
        if clear_stale:
            for name in set(os.listdir(folder.path)) - {"settings.ini"}:
                stale += 1
                os.remove(os.path.join(folder.path, name))
    leftovers = sorted(set(os.listdir(folder.path)) - {"settings.ini"})
    # Stale temporary files must not keep later saves from working.
    done = subprocess.run([inifault, "save", settings, entries], capture_output=True, text=True)
    check.expect(done.returncode == 0,
                 "a save after the kills: %s (%d files left beside the settings file)"
                 % (done.stdout.strip(), len(leftovers)))

check.finish("%d kills, %d different complete files seen, %d files left beside the settings "
             "file%s" % (runs, len(counters), len(leftovers),
                         ", %d stale temporary files cleared" % stale if clear_stale else ""))
