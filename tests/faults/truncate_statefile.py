"""Every prefix of a valid state file, loaded by tarnivox-cli --state: a prefix the reader
accepts (one that ends after a whole record) loads without a message and keeps every record;
any other prefix ("Unknown version", or "Corrupted file": cut inside a record) is named in one
sentence and left exactly as it was, with no copy beside it. Never a crash.

usage: truncate_statefile.py TARNIVOX_CLI"""

import os
import subprocess
import sys

from faultlib import UNLOADABLE, checker, complete_state, read, read_state, scratch, write

cli = sys.argv[1]
check = checker("truncate_statefile")

with scratch() as folder:
    state = os.path.join(folder.path, "calcsettings")
    records = [(b"fdouble", b"ARG0*2"), (b"fhyp", b"(ARG0^2+ARG1^2)~2"), (b"vx", b"1.5"),
               (b"vy", b"-42"), (b"v_z9", b"1e-5")]
    write(state, b"\x01" + b"".join(k + b"\0" + v + b"\0" for k, v in records))
    # The valid file as the program itself writes it (constants included).
    done = subprocess.run([cli, "--state", state, "double(x)"], capture_output=True)
    check.expect(done.returncode == 0 and done.stdout == b"3\n", "writing the valid file: %r %r"
                 % (done.stdout, done.stderr))
    whole = read(state)
    check.expect(complete_state(whole), "the valid file is whole")

    outcomes = {}
    for length in range(len(whole) + 1):
        prefix = whole[:length]
        for leftover in (state, state + ".bak"):
            if os.path.exists(leftover):
                os.remove(leftover)
        write(state, prefix)
        verdict, entries = read_state(prefix)
        done = subprocess.run([cli, "--state", state, "1"], capture_output=True, timeout=30)
        where = "prefix of %d bytes (%s)" % (length, verdict)
        check.expect(done.returncode in (0, 1), "%s: exit status %d, %r"
                     % (where, done.returncode, done.stderr))
        check.expect(done.stdout == b"1\n", "%s: output %r" % (where, done.stdout))
        if verdict == "ok":
            check.expect(done.returncode == 0 and done.stderr == b"", "%s: %r"
                         % (where, done.stderr))
            check.expect(length <= 1 or prefix.endswith(b"\0"),
                         "%s: accepted although cut inside a record" % where)
            saved = read_state(read(state))[1]
            # Every record survives, a variable with the same value; ans, the last result,
            # holds this run's result.
            for key, value in entries.items():
                expected = b"1" if key == b"vans" else value
                check.expect(saved.get(key) == expected, "%s: %r lost" % (where, key))
            check.expect(complete_state(read(state)),
                         "%s: the file written afterwards is cut" % where)
        else:
            sentence = UNLOADABLE % state
            check.expect(done.returncode == 1 and
                         done.stderr.decode() == "error: %s\n" % sentence,
                         "%s: %r" % (where, done.stderr))
            check.expect(read(state) == prefix, "%s: the unloadable file changed" % where)
            check.expect(not os.path.exists(state + ".bak"), "%s: a copy was made" % where)
        outcomes[verdict] = outcomes.get(verdict, 0) + 1

check.finish("%d prefixes: %s" % (len(whole) + 1, ", ".join(
    "%s %d" % item for item in sorted(outcomes.items()))))
