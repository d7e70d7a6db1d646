"""Runs the main window offscreen under valgrind memcheck, from start to close, in a fresh
folder with a settings file and a state file. Fails on any definite leak or invalid access
whose stack passes through Tarnivox code; reports elsewhere (system libraries) are counted
and shown but do not fail.

usage: valgrind_window.py WINDOWRUN SOURCE_ROOT"""

import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from faultlib import SKIP, checker, read, scratch, write

program, source_root = os.path.abspath(sys.argv[1]), os.path.realpath(sys.argv[2])
if shutil.which("valgrind") is None:
    print("skipped: valgrind is not installed")
    sys.exit(SKIP)
ours = tuple(os.path.join(source_root, folder) + os.sep
             for folder in ("engine", "zini", "service", "updates", "ui", "app", "tests"))
check = checker("valgrind_window")

with scratch() as folder:
    write(os.path.join(folder.path, "settings.ini"),
          b"[main]\nlanguage=en\nautoCheckForUpdates=false\n\n[history]\nhistory_size=0\n\n[calculator]\noutputType=auto\nangleType=deg\n\n")
    write(os.path.join(folder.path, "calcsettings"),
          b"\x01fdouble\x00ARG0*2\x00vy\x002.5\x00")
    report = os.path.join(folder.path, "memcheck.xml")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    done = subprocess.run(
        ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
         "--errors-for-leak-kinds=definite", "--num-callers=40", "--xml=yes",
         "--xml-file=" + report, program],
        cwd=folder.path, env=environment, capture_output=True, timeout=600)
    check.expect(done.returncode == 0, "exit status %d: %s" % (done.returncode,
                                                               done.stderr.decode()[-2000:]))
    if not check.expect(os.path.exists(report), "valgrind wrote no report"):
        check.finish()
    errors = ElementTree.parse(report).getroot().findall("error")
    saved = read(os.path.join(folder.path, "settings.ini"))
    check.expect(b"history1=x\\=0x1f+017" in saved and b"history_size=5" in saved,
                 "the history of the run in settings.ini: %r" % saved)
    check.expect(b"vx\x0046\x00" in read(os.path.join(folder.path, "calcsettings")),
                 "x=46 in calcsettings")

    foreign = {}
    for error in errors:
        kind = error.findtext("kind")
        frames = [(f.findtext("dir") or "", f.findtext("file") or "", f.findtext("fn") or "")
                  for f in error.iter("frame")]
        # The driver's main is on every stack, below Qt's event loop as well: a report is ours
        # when a frame of Tarnivox code above it is on its stack.
        in_ours = [f for f in frames if os.path.join(f[0], f[1]).startswith(ours)
                   and not (f[1] == "windowrun.cpp" and f[2] == "main")]
        what = error.findtext("what") or error.findtext("xwhat/text") or kind
        if in_ours:
            # Our frames say where it starts in our code; the innermost frames, whoever's they
            # are, say what was allocated or touched.
            check.expect(False, "%s: %s\n    at %s\n  innermost:\n    %s" % (
                kind, what, "\n    at ".join(
                    "%s (%s)" % (fn, os.path.join(d, f)) for d, f, fn in in_ours[:6]),
                "\n    ".join("%s (%s)" % (fn, f) for d, f, fn in frames[:12])))
        else:
            foreign[kind] = foreign.get(kind, 0) + 1
    check.expect(True, "report read")

check.finish("%d reports in all; outside Tarnivox code: %s" % (len(errors), ", ".join(
    "%s %d" % item for item in sorted(foreign.items())) or "none"))
