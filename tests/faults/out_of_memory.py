"""tarnivox-cli with its address space bounded and a state file holding a function body far too
large to evaluate in it: the body, longer than the input line holds, is left out when loading
with a line naming the function and the file, the call is an error line, the expressions after
it are calculated, the exit status is 1, the process never aborts, and the file is kept.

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
    check.expect(done.stderr == b"error: The function big in " + state.encode() +
                 b" is longer than the 32,767 characters the input line holds and was left out.\n"
                 b"error: line 1: Unknown function: big\n",
                 "evaluation: clear error lines: %r" % done.stderr[:300])
    check.expect(read(state).startswith(b"\x01fbig\x00" + body), "the function is kept")

check.finish()
