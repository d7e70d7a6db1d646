"""tarnivox-cli with its address space bounded and a function body too large to evaluate in
it: the call is reported as an error line, the expressions after it are calculated, the exit
status is 1, the process never aborts, and the function is kept.

usage: out_of_memory.py TARNIVOX_CLI"""

import os
import sys

from faultlib import checker, read, run, scratch, write

cli = sys.argv[1]
check = checker("out_of_memory")
MB = 1 << 20
# Far above what the program needs to start and calculate, far below what the inputs need.
LIMIT = 400 * MB

with scratch() as folder:
    # A body of 20 MB: loaded in well under the limit, its tokens alone would take about 1 GB.
    state = os.path.join(folder.path, "calcsettings")
    body = b"1+" * (10 * MB) + b"1"
    write(state, b"\x01fbig\x00" + body + b"\x00")
    done = run([cli, "--state", state], stdin=b"big()\n1+1\n", limit_memory=LIMIT, timeout=120)
    check.expect(done.returncode == 1, "evaluation: exit status %d, %r" % (done.returncode,
                                                                           done.stderr[-300:]))
    check.expect(done.stdout == b"2\n", "evaluation: the next line is calculated: %r"
                 % done.stdout[:200])
    check.expect(done.stderr == b"error: line 1: Not enough memory to calculate this expression!\n",
                 "evaluation: one clear error line: %r" % done.stderr[:300])
    check.expect(read(state).startswith(b"\x01fbig\x00" + body), "the function is kept")

check.finish()
