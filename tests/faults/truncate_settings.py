"""Every prefix of a valid settings file loads or fails as specified, never crashes: a prefix
that ends with a line feed loads all its lines; in any other one the cut last line is read like
any other line, or refused as corrupted while the lines before it stay. Run for a file written
by zini itself and for a hand-edited one.

usage: truncate_settings.py INIFAULT"""

import os
import subprocess
import sys

from faultlib import checker, scratch, write

inifault = sys.argv[1]
check = checker("truncate_settings")
summaries = []

with scratch() as folder:
    written = os.path.join(folder.path, "settings.ini")
    done = subprocess.run([inifault, "save", written, "12"], capture_output=True)
    check.expect(done.returncode == 0, "save: %r" % done.stdout)
    edited = os.path.join(folder.path, "edited.ini")
    write(edited, b"  ; hand-edited\r\n[main]  ; comment\nlanguage=nl\r\n\n[history]\n"
                  b"history_size=2\nhistory0=1+1 \\; x\nhistory1=a\\\\b\\n\\0\n[calculator]\n"
                  b"outputType=oct\nangleType=deg\n")
    for path in (written, edited):
        done = subprocess.run([inifault, "truncations", path], capture_output=True, text=True,
                              timeout=60)
        check.expect(done.returncode == 0, "%s: status %d, %s %s"
                     % (os.path.basename(path), done.returncode, done.stdout, done.stderr))
        summaries.append("%s: %s" % (os.path.basename(path), done.stdout.strip()))

check.finish("; ".join(summaries))
