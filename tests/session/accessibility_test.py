"""The window program as a screen reader hears it: a private session bus and accessibility bus,
a private Xvfb display, the real window with Qt's accessibility bridge on, and the accessibility
tree read with pyatspi while keys are typed with xdotool.

Checks: every control that takes focus has a plain-text name and no description with markup;
an error's sentence is the input line's description while it is shown and is gone once it has
faded out (the plain tool tip is the description again); the live result is the input line's
description while an expression is typed; the offer of names is a named list whose rows read
as name, arguments and description; the history dialog's and the variables and functions dialog's lists and buttons are
named; the language entries carry each language's own name in every language, and the active
language's entry is checked, the others not, also after choosing another.

Run with Debian's /usr/bin/python3 (pyatspi): accessibility_test.py PROGRAM [--no-language-check].
Exits 77 (skipped) with a message when a part cannot run here at all. --no-language-check leaves
out the check of the language entries, for a build whose entries are not yet a checkable group.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
PROGRAM = os.path.abspath(sys.argv[1])
CHECK_LANGUAGE = "--no-language-check" not in sys.argv[2:]
# The Language menu's entries, each named in its own language whatever the window's language.
LANGUAGE_NAMES = ("English", "Nederlands", "Deutsch", "Français", "Español")
failures = []


def fail(what, detail=""):
    failures.append(what)
    print("FAIL %s" % what, file=sys.stderr)
    if detail:
        print("  " + str(detail).replace("\n", "\n  "), file=sys.stderr)


def check(what, expected, actual):
    if expected != actual:
        fail(what, "expected: %r\nactual:   %r" % (expected, actual))


def wait_until(condition, seconds):
    """Polls condition every 0.1 s until it gives something true or the time is up."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.1)


for tool in ("Xvfb", "xdotool", "xdpyinfo", "dbus-daemon"):
    if shutil.which(tool) is None:
        print("SKIP: %s is not installed" % tool)
        sys.exit(SKIP)
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
if not os.access(LAUNCHER, os.X_OK):
    print("SKIP: the accessibility bus (at-spi2-core) is not installed")
    sys.exit(SKIP)

work = tempfile.mkdtemp(prefix="tarnivox-a11y-")
processes = []


def start(arguments, **options):
    process = subprocess.Popen(arguments, start_new_session=True, **options)
    processes.append(process)
    return process


def stop_all():
    for process in reversed(processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
    shutil.rmtree(work, ignore_errors=True)


def main():
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith(("XDG_", "QT_", "DBUS_", "AT_SPI", "WAYLAND"))}
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.makedirs(os.path.join(home, ".config", "tarnivox"))
    os.mkdir(runtime, 0o700)
    with open(os.path.join(home, ".config", "tarnivox", "settings.ini"), "w") as settings:
        settings.write("[main]\nlanguage=en\nautoCheckForUpdates=false\n")
    environment.update(HOME=home, XDG_RUNTIME_DIR=runtime)

    # A session bus of our own; the accessibility bus is launched on it.
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1", "--nopidfile"],
                stdout=subprocess.PIPE, env=environment)
    address = bus.stdout.readline().decode().strip()
    if not address:
        fail("the session bus starts")
        return
    environment["DBUS_SESSION_BUS_ADDRESS"] = address
    os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, HOME=home, XDG_RUNTIME_DIR=runtime)
    start([LAUNCHER, "--launch-immediately"], env=environment,
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # A private display; another server taking the same number at the same moment makes this
    # one give up, so a display that does not answer is started afresh.
    display = None
    for _ in range(5):
        read_end, write_end = os.pipe()
        server = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                        "-nolisten", "tcp"], pass_fds=(write_end,),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = os.read(read_end, 64).decode().strip()
        os.close(read_end)
        answers = lambda: server.poll() is None and subprocess.run(
            ["xdpyinfo", "-display", ":" + number], stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, timeout=10).returncode == 0
        if number and wait_until(answers, 10):
            display = number
            break
        if server.poll() is None:
            server.kill()
            server.wait()
    if display is None:
        fail("Xvfb starts", "display %r: %r %r" % (number, server.poll(), subprocess.run(
            ["xdpyinfo", "-display", ":" + number], capture_output=True).stderr))
        return
    environment["DISPLAY"] = ":" + display
    os.environ["DISPLAY"] = environment["DISPLAY"]
    environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    environment["QT_ACCESSIBILITY"] = "1"
    environment["QT_QPA_PLATFORM"] = "xcb"
    if "ASAN_OPTIONS" in environment:
        environment["ASAN_OPTIONS"] += ":strict_string_checks=0"

    start_folder = os.path.join(work, "start")
    os.mkdir(start_folder)
    window = start([PROGRAM], cwd=start_folder, env=environment,
                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def xdotool(*arguments):
        return subprocess.run(["xdotool"] + list(arguments), env=environment, timeout=20,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True).stdout.strip()

    windows = wait_until(lambda: window.poll() is None and
                         xdotool("search", "--onlyvisible", "--pid", str(window.pid)), 30)
    if not windows:
        window.terminate()
        fail("the window shows", b"".join(window.communicate(timeout=10)).decode(errors="replace"))
        return
    main_window = windows.split()[0]

    import pyatspi  # reads the session bus address set above

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.get_process_id() == window.pid:
                return child
        return None

    app = wait_until(application, 20)
    if app is None:
        fail("the window is on the accessibility bus")
        return

    def walk(node, depth=0):
        if node is None or depth > 40:
            return
        yield node
        for index in range(node.childCount):
            yield from walk(node.getChildAtIndex(index), depth + 1)

    def showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def find(root, role, name=None):
        return [node for node in walk(root)
                if node.getRole() == role and (name is None or node.name == name)]

    def controls_named(root, where):
        """Every focusable, showing control has a plain name and no description with markup."""
        seen = 0
        for node in walk(root):
            state = node.getState()
            if not (state.contains(pyatspi.STATE_FOCUSABLE) and showing(node)):
                continue
            seen += 1
            label = "%s %s %r" % (where, node.getRoleName(), node.name)
            if not node.name.strip():
                path, parent = [], node.parent
                while parent is not None and len(path) < 6:
                    path.append("%s %r" % (parent.getRoleName(), parent.name))
                    parent = parent.parent
                fail("a focusable control without a name: " + label, " < ".join(path))
            for text, kind in ((node.name, "name"), (node.description, "description")):
                if "<" in text or "&lt;" in text or "DOCTYPE" in text:
                    fail("markup in the %s of %s" % (kind, label), text[:120])
        return seen

    # The main window.
    frame = wait_until(lambda: [n for n in find(app, pyatspi.ROLE_FRAME) if showing(n)], 10)
    if not frame:
        fail("the main window is in the tree")
        return
    frame = frame[0]
    if controls_named(frame, "main window") < 3:
        fail("the main window's input line, Ok and fx are focusable")
    inputs = find(frame, pyatspi.ROLE_TEXT)
    if len(inputs) != 1:
        fail("one input line", [n.name for n in inputs])
        return
    line = inputs[0]
    check("the input line's name", "Expression to calculate", line.name)
    # Without an error the description is the plain tool tip.
    idle = "Expression to calculate"
    check("the input line's description while no error shows", idle, line.description)

    # An error: its sentence is the input line's description while it is shown.
    xdotool("windowfocus", "--sync", main_window)
    xdotool("type", "--delay", "20", "1/0")
    xdotool("key", "Return")
    described = wait_until(lambda: line.description if line.description != idle else "", 10)
    check("the error sentence on the input line's description", "Can't divide by 0!", described)
    # A new calculation fades the error out, and the description goes with it.
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "1+1")
    xdotool("key", "Return")
    wait_until(lambda: line.description == idle, 10)
    check("the sentence leaves the description when the error closes", idle, line.description)

    # The live result: while the line holds an expression, what Return would give is its
    # description; a fresh result leaves the plain tool tip again.
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "6*7")
    described = wait_until(lambda: line.description if line.description == "42" else "", 10)
    check("the live result on the input line's description", "42", described)
    xdotool("key", "Return")
    wait_until(lambda: line.description == idle, 10)
    check("a fresh result leaves no live result on the description", idle, line.description)

    # The offer of names: a named list whose rows read as name, arguments and description.
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "sq")
    def offered_rows():
        for node in walk(app):
            if node.name == "Names that complete the word" and showing(node):
                return [child.name for child in walk(node) if child.name]
        return None
    rows = wait_until(offered_rows, 10)
    if rows is None:
        fail("the offer of names is on the bus")
    else:
        check("the offer's row reads its name, arguments and description",
              True, "sqrt(x), square root; of a negative number it is nan" in rows)
    xdotool("key", "Escape")
    xdotool("key", "Escape")

    def language_entries():
        """The entries of the Language menu on the bus by name, once all of them are there."""
        entries = {}
        for node in walk(app):
            if node.getRole() in (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
                                  pyatspi.ROLE_MENU_ITEM) \
                    and node.name.replace("&", "") in LANGUAGE_NAMES:
                entries[node.name.replace("&", "")] = node
        return entries if len(entries) == len(LANGUAGE_NAMES) else None

    if not CHECK_LANGUAGE:
        print("NOTE: the language entries are not checked (--no-language-check)")
    else:
        # The language entries: an exclusive group, the active one checked. The menu is opened so
        # that its entries are on the bus as the user meets them.
        xdotool("key", "alt+s")
        xdotool("key", "l")
        entries = wait_until(language_entries, 10)
        if entries is None:
            fail("the language entries are on the bus")
        else:
            # Qt 6.4 tells the bus whether an entry is checked, not that it can be: the
            # group shows in the states, and in the choices below.
            for name in LANGUAGE_NAMES:
                check("%s checked" % name, name == "English",
                      entries[name].getState().contains(pyatspi.STATE_CHECKED))
        xdotool("key", "Escape")
        xdotool("key", "Escape")
        time.sleep(0.3)

    # The history dialog (Ctrl+H): its list and its buttons are named.
    xdotool("windowfocus", "--sync", main_window)
    xdotool("key", "ctrl+h")
    def dialog_named(title):
        for node in walk(app):
            if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME) and node.name == title \
                    and showing(node):
                return node
        return None
    history = wait_until(lambda: dialog_named("Calculation history"), 10)
    if history is None:
        fail("the history dialog opens, titled in corrected English",
             [(n.getRoleName(), n.name, showing(n)) for n in
              (app.getChildAtIndex(i) for i in range(app.childCount))])
    else:
        controls_named(history, "history dialog")
        lists = [n for n in walk(history) if n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
                                                                pyatspi.ROLE_TREE)]
        check("the history list is named", ["Previous calculations"], [n.name for n in lists])
        # The current-expression toggle is a checkable button, which reads as a check box.
        buttons = sorted(n.name for n in find(history, pyatspi.ROLE_PUSH_BUTTON)
                         + find(history, pyatspi.ROLE_TOGGLE_BUTTON)
                         + find(history, pyatspi.ROLE_CHECK_BOX))
        for name in buttons:
            if not name.strip():
                fail("a history button without a name", buttons)
        check("the current-expression toggle is named", True, "Current expression" in buttons)
        xdotool("key", "Escape")

    # The variables and functions dialog (Ctrl+Shift+F), its delete tab: both lists and both
    # buttons say what they hold and delete.
    xdotool("windowfocus", "--sync", main_window)
    xdotool("key", "ctrl+shift+f")
    dialog = wait_until(lambda: dialog_named("Variables & Functions"), 10)
    if dialog is None:
        fail("the variables and functions dialog opens")
    else:
        controls_named(dialog, "variables and functions dialog")
        xdotool("key", "alt+d")  # the tab "&Delete variables or functions"
        time.sleep(0.5)
        def delete_controls():
            lists = sorted(n.name for n in walk(dialog)
                           if n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE) and showing(n))
            buttons = sorted(n.name for n in find(dialog, pyatspi.ROLE_PUSH_BUTTON) if showing(n))
            return (lists, buttons) if len(lists) == 2 else None
        found = wait_until(delete_controls, 10)
        if found is None:
            fail("the delete tab shows two lists")
        else:
            lists, buttons = found
            check("the delete lists are named", ["Functions to delete", "Variables to delete"], lists)
            for name in ("Delete selected variables", "Delete selected functions"):
                check("a delete button says what it deletes: " + name, True, name in buttons)
            check("no button is just Delete", False, "Delete" in buttons)

    if CHECK_LANGUAGE:
        # Choosing a language checks it alone: the entries are one exclusive group, and keep
        # their names in the language chosen. Rows: the keys that choose it from the menus of
        # the language before, the keys to its own Language menu, and its entry's name.
        xdotool("key", "Escape")
        choices = (("Dutch", ("alt+s", "l", "n"), ("alt+i", "t"), "Nederlands"),
                   ("German", ("alt+i", "t", "d"), ("alt+e", "s"), "Deutsch"))
        for language, choose, reopen, own_name in choices:
            xdotool("windowfocus", "--sync", main_window)
            for key in choose + reopen:
                xdotool("key", key)
                time.sleep(0.3)
            chosen = wait_until(language_entries, 10)
            if chosen is None:
                fail("the language entries named in their own languages in " + language)
            else:
                for name in LANGUAGE_NAMES:
                    check("%s checked in %s" % (name, language), name == own_name,
                          chosen[name].getState().contains(pyatspi.STATE_CHECKED))
            xdotool("key", "Escape")
            xdotool("key", "Escape")
            time.sleep(0.3)

    window.send_signal(signal.SIGTERM)
    try:
        window.wait(20)
    except subprocess.TimeoutExpired:
        fail("the window ends on SIGTERM")
    output, errors = window.communicate(timeout=5)
    check("the window prints nothing", b"", output + errors)


try:
    main()
finally:
    stop_all()
if failures:
    print("%d check(s) failed" % len(failures), file=sys.stderr)
    sys.exit(1)
print("accessibility: all checks passed")
