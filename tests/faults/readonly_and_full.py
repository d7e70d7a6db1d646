"""A folder that cannot be written and a full disk, for the state file (tarnivox-cli --state)
and the settings file (zini::iniFile::save through inifault): the save reports its failure
(the service's sentence; zini's fileError code) and the previous file stays byte for byte.

The read-only folder is a tmpfs remounted read-only when mounting is allowed, otherwise a
folder without write permission (skipped when run as root, where permission bits do not bind).
The full disk is a small tmpfs filled up, or, when mounting is not allowed, a file size limit
(RLIMIT_FSIZE) that makes every write beyond it fail the same way.

Files that may not be written or read, in a folder that may: run as an unprivileged user
(root drops to "nobody"), a read-only state file and settings file refuse the save and stay
as they were, not replaced by the rename of an atomic save; an unreadable state file reports
its load failure and is not replaced either.

usage: readonly_and_full.py TARNIVOX_CLI INIFAULT"""

import os
import stat
import subprocess
import sys

from faultlib import LOAD_FAILED, SAVE_FAILED, SKIP, checker, fill, read, run, scratch, write

cli, inifault = sys.argv[1], sys.argv[2]
check = checker("readonly_and_full")
notes = []


def prepare(folder):
    """A valid state file and a valid settings file in folder; returns their paths."""
    state = os.path.join(folder, "calcsettings")
    settings = os.path.join(folder, "settings.ini")
    many = "".join("filler%d=%d\n" % (i, i) for i in range(200))
    done = run([cli, "--state", state], stdin=(many + "kept=12.5\nother=0x1f\n").encode())
    check.expect(done.returncode == 0, "first state save in %s: %r" % (folder, done.stderr))
    done = run([inifault, "save", settings, "40"])
    check.expect(done.returncode == 0, "first settings save in %s: %r" % (folder, done.stdout))
    return state, settings


def save_fails(what, state, settings, settings_code, limit=None):
    old_state, old_settings = read(state), read(settings)
    listing = sorted(os.listdir(os.path.dirname(state)))
    done = run([cli, "--state", state, "kept=99", "new=1"], limit_file_size=limit)
    check.expect(done.returncode == 1 and done.stdout == b"99\n1\n",
                 "%s, state file: status %d, output %r" % (what, done.returncode, done.stdout))
    check.expect(done.stderr.decode() == "error: %s\n" % SAVE_FAILED,
                 "%s, state file: message %r" % (what, done.stderr))
    check.expect(read(state) == old_state, "%s: the state file changed" % what)
    done = run([inifault, "save", settings, "400"], limit_file_size=limit)
    check.expect(done.returncode == 3 and done.stdout == b"fileError %d\n" % settings_code,
                 "%s, settings file: %r, expected fileError %d"
                 % (what, done.stdout, settings_code))
    check.expect(read(settings) == old_settings, "%s: the settings file changed" % what)
    leftovers = sorted(set(os.listdir(os.path.dirname(state))) - set(listing))
    check.expect(not leftovers, "%s: files left behind: %s" % (what, leftovers))
    # Both files still load as they were.
    done = run([cli, "--state", state, "kept"], limit_file_size=limit)
    check.expect(done.stdout == b"12.5\n", "%s: the state file no longer loads: %r %r"
                 % (what, done.stdout, done.stderr))


with scratch() as top:
    # A folder that cannot be written.
    where = top.mount_tmpfs("readonly", 1 << 20)
    if where is not None:
        state, settings = prepare(where)
        if top.remount_read_only(where):
            notes.append("read-only tmpfs")
            save_fails("read-only folder", state, settings, 2)
        else:
            notes.append("read-only folder skipped: remounting read-only failed")
    elif os.geteuid() != 0:
        where = os.path.join(top.path, "readonly")
        state, settings = prepare(where)
        os.chmod(where, stat.S_IRUSR | stat.S_IXUSR)
        notes.append("folder without write permission")
        save_fails("folder without write permission", state, settings, 2)
        os.chmod(where, stat.S_IRWXU)
    else:
        notes.append("read-only folder skipped: running as root, where permission bits do not "
                     "bind, and mounting is not allowed")

    # A full disk.
    where = top.mount_tmpfs("full", 256 << 10)
    if where is not None:
        state, settings = prepare(where)
        fill(where)
        notes.append("full tmpfs")
        save_fails("full disk", state, settings, 0)
        os.remove(os.path.join(where, "filler"))
    else:
        where = os.path.join(top.path, "limited")
        os.mkdir(where)
        state, settings = prepare(where)
        notes.append("file size limit standing in for a full disk")
        save_fails("file size limit", state, settings, 0, limit=2048)
    # With room again, saving works and keeps everything.
    done = run([cli, "--state", state, "kept=7"])
    check.expect(done.returncode == 0 and b"vother\x0031\x00" in read(state),
                 "saving once there is room: %r" % done.stderr)

    # Files that may not be written or read.
    where = os.path.join(top.path, "locked")
    os.mkdir(where)
    state, settings = prepare(where)
    os.chmod(top.path, 0o755)
    os.chmod(where, 0o777)
    if run([cli, "--version"], unprivileged=True).returncode != 0:
        notes.append("locked files skipped: the programs cannot be run as an unprivileged user")
    else:
        notes.append("read-only and unreadable files")
        os.chmod(state, 0o444)
        os.chmod(settings, 0o444)
        old_state, old_settings = read(state), read(settings)
        done = run([cli, "--state", state, "kept", "new=1"], unprivileged=True)
        check.expect(done.returncode == 1 and done.stdout == b"12.5\n1\n" and
                     done.stderr.decode() == "error: %s\n" % SAVE_FAILED,
                     "read-only state file: %r %r" % (done.stdout, done.stderr))
        check.expect(read(state) == old_state, "read-only state file: it changed")
        done = run([inifault, "save", settings, "400"], unprivileged=True)
        check.expect(done.stdout == b"fileError 2\n",
                     "read-only settings file: %r, expected fileError 2" % done.stdout)
        check.expect(read(settings) == old_settings, "read-only settings file: it changed")

        os.chmod(state, 0o000)
        done = run([cli, "--state", state, "new=1"], unprivileged=True)
        check.expect(done.returncode == 1 and done.stdout == b"1\n" and
                     done.stderr.decode() == "error: %s\n" % LOAD_FAILED,
                     "unreadable state file: %r %r" % (done.stdout, done.stderr))
        check.expect(read(state) == old_state, "unreadable state file: it changed")
        check.expect(sorted(os.listdir(where)) ==
                     ["calcsettings", "settings.ini"],
                     "locked files: files left behind: %s" % sorted(os.listdir(where)))

if check.checks == 0:
    print("; ".join(notes))
    sys.exit(SKIP)
check.finish("; ".join(notes))
