"""Shared pieces of the fault scripts: the state file reader, process runs, temporary folders,
and the small file systems that stand for a read-only folder and a full disk."""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

SKIP = 77  # CTest's skip status for these scripts

SAVE_FAILED = "An unexpected error occurred while trying to save the settings!"
CORRUPTED = "Couldn't load the settings, the file seems to be corrupted!"
# The console writes the English catalogue's reading of the sentence.
UNKNOWN_VERSION = "An unexpected error occurred while loading the settings!"
LOAD_FAILED = "An unexpected error occurred while trying to load the settings!"
UNLOADABLE = ("The file %s is not a state file that can be loaded; it was left as it is and "
              "nothing was saved in it.")
UNPRIVILEGED = 65534  # the user and group "nobody", for runs where permission bits must bind

NAME = re.compile(rb"[A-Za-z_][A-Za-z0-9_]*\Z")


# A variable's value as the program writes numbers (see isStoredNumberText in the engine).
NUMBER = re.compile(rb"-?(inf|nan|0|(0\.[0-9]+|[1-9][0-9]*(\.[0-9]+)?)(e[+-]?[0-9]+)?)\Z")


def read_state(data):
    """The state file reader's verdict on data: ("ok", entries) or (message, entries read).
    Every record ends with a zero byte after its value, and a variable's value is a number as
    the program writes numbers; anything else is "Corrupted file"."""
    entries = {}
    if not data or data[0] != 1:
        return "Unknown version", entries
    position = 1

    def text():
        nonlocal position
        end = data.find(b"\0", position)
        if end < 0:
            return None
        piece = data[position:end]
        position = end + 1
        return piece

    while position < len(data):
        key = text()
        value = None if key is None else text()
        if value is None:
            return "Corrupted file", entries
        if len(key) < 2 or key[:1] not in (b"v", b"f") or not NAME.match(key[1:]):
            return "Corrupted file", entries
        if key[:1] == b"v" and not NUMBER.match(value):
            return "Corrupted file", entries
        entries.setdefault(key, value)
    return "ok", entries


def complete_state(data):
    """True when data is a whole state file: version byte, then key and value pairs each ended
    by a zero byte, every key a valid one."""
    if not data or data[0] != 1:
        return False
    if len(data) == 1:
        return True
    if not data.endswith(b"\0"):
        return False
    parts = data[1:-1].split(b"\0")
    if len(parts) % 2:
        return False
    keys = parts[0::2]
    return all(len(k) >= 2 and k[:1] in (b"v", b"f") and NAME.match(k[1:]) for k in keys)


def run(command, stdin=b"", timeout=60, limit_file_size=None, unprivileged=False,
        limit_memory=None):
    """Runs command; unprivileged drops root to the user "nobody" (as any other user the
    command runs unchanged), so that file permissions bind; limit_memory bounds its address
    space in bytes, so that allocations beyond it fail."""
    def limit():
        if limit_memory is not None:
            resource.setrlimit(resource.RLIMIT_AS, (limit_memory, limit_memory))
        if limit_file_size is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_file_size, limit_file_size))
        if unprivileged and os.geteuid() == 0:
            os.setgroups([])
            os.setgid(UNPRIVILEGED)
            os.setuid(UNPRIVILEGED)

    return subprocess.run(command, input=stdin, capture_output=True, timeout=timeout,
                          preexec_fn=limit)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


class scratch:
    """A temporary folder, removed afterwards with anything mounted on it."""

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix="tarnivox-faults-")
        self.mounts = []
        return self

    def mount_tmpfs(self, name, size_bytes):
        """A tmpfs of the given size under the folder, or None when mounting is not allowed."""
        where = os.path.join(self.path, name)
        os.mkdir(where)
        if shutil.which("mount") is None:
            return None
        done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%d" % size_bytes, "tmpfs",
                               where], capture_output=True)
        if done.returncode != 0:
            return None
        self.mounts.append(where)
        return where

    def remount_read_only(self, where):
        return subprocess.run(["mount", "-o", "remount,ro", where],
                              capture_output=True).returncode == 0

    def __exit__(self, *exc):
        for where in reversed(self.mounts):
            subprocess.run(["umount", where], capture_output=True)
        shutil.rmtree(self.path, ignore_errors=True)
        return False


def fill(folder):
    """Fills the file system of folder to the last byte."""
    with open(os.path.join(folder, "filler"), "wb", buffering=0) as f:
        for size in (1 << 16, 4096, 1):
            try:
                while f.write(b"\xaa" * size):
                    pass
            except OSError:
                pass


class checker:
    """Counts checks and failures; the script's exit status comes from it."""

    def __init__(self, name):
        self.name = name
        self.checks = 0
        self.failures = 0

    def expect(self, condition, message):
        self.checks += 1
        if not condition:
            self.failures += 1
            print("FAIL:", message)
        return condition

    def finish(self, summary=""):
        print("%s: %d checks, %d failures%s" % (self.name, self.checks, self.failures,
                                                 "; " + summary if summary else ""))
        sys.exit(1 if self.failures or self.checks == 0 else 0)
