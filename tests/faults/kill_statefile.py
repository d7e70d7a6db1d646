"""Kills tarnivox-cli --state with SIGKILL at random moments of its run, a few hundred times.
Each run loads a state file of some thousand variables, sets a counter and saves. After every
kill the state file must be whole: either the previous file or the new one, never cut or
empty, with every variable still in it.

usage: kill_statefile.py TARNIVOX_CLI [RUNS] [SEED]"""

import os
import random
import subprocess
import sys
import time

from faultlib import checker, complete_state, read, read_state, scratch

cli = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 8)
check = checker("kill_statefile")

with scratch() as folder:
    state = os.path.join(folder.path, "calcsettings")
    variables = 3000
    seed = "\n".join("keep%d=%d.25" % (i, i) for i in range(variables)) + "\ncounter=0\n"
    done = subprocess.run([cli, "--state", state], input=seed.encode(), capture_output=True)
    check.expect(done.returncode == 0, "seeding the state file: %r" % done.stderr)

    # How long one run takes, so that the kills spread over all of it, save included.
    started = time.monotonic()
    for i in range(3):
        subprocess.run([cli, "--state", state, "counter=%d" % (i + 1)], capture_output=True)
    duration = (time.monotonic() - started) / 3
    counter = 3

    def temporary_stamp():
        """The temporary files beside the state file: each save creates its own, under a fresh
        name."""
        stamps = set()
        for name in os.listdir(folder.path):
            if name.startswith("calcsettings.tmp"):
                try:
                    info = os.stat(os.path.join(folder.path, name))
                    stamps.add((name, info.st_ino, info.st_mtime_ns, info.st_size))
                except FileNotFoundError:
                    pass
        return stamps

    killed = finished = changed_by_killed = killed_while_writing = 0
    for run in range(runs):
        before = read(state)
        stamp = temporary_stamp()
        previous = read_state(before)[1][b"vcounter"]
        process = subprocess.Popen([cli, "--state", state, "counter=%d" % (counter + 1)],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(random.uniform(0, duration * 1.1))
        if process.poll() is None:
            process.kill()
            killed += 1
            process.wait()
            # A temporary file that appeared or changed: the kill came while it was written.
            if temporary_stamp() - stamp:
                killed_while_writing += 1
        else:
            finished += 1
            process.wait()

        after = read(state)
        if not check.expect(len(after) > 0 and complete_state(after),
                            "run %d: the state file is cut (%d bytes)" % (run, len(after))):
            break
        verdict, entries = read_state(after)
        check.expect(verdict == "ok", "run %d: %s" % (run, verdict))
        now = entries.get(b"vcounter")
        check.expect(now in (previous, str(counter + 1).encode()),
                     "run %d: counter %r, expected %r or %d" % (run, now, previous, counter + 1))
        lost = [i for i in range(variables) if entries.get(b"vkeep%d" % i) != b"%d.25" % i]
        check.expect(not lost, "run %d: %d variables lost" % (run, len(lost)))
        if now != previous:
            counter += 1
            if process.returncode != 0:
                changed_by_killed += 1
    leftovers = sorted(set(os.listdir(folder.path)) - {"calcsettings"})

check.finish("%d runs of %.0f ms: %d killed (%d while the new file was being written, %d after "
             "it was in place), %d finished; left beside the file: %d (%s)"
             % (runs, duration * 1000, killed, killed_while_writing, changed_by_killed, finished,
                len(leftovers), ", ".join(leftovers[:3]) or "nothing"))
