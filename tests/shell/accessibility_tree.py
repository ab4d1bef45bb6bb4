#!/usr/bin/python3
"""What a screen reader hears of velk, through AT-SPI, as Orca would read it.

Runs the built velk (argv[1]) on the accessibility bus of this session (run by
accessibility_test.sh), lists the English dictionary's words that match "tab*", and checks
the tree: every control has a name, the list is "Results" with the columns "Distance" and
"Word", and the focus is in one place at a time: the word box alone, then, after Tab, the
list and its current row. Exits 0 when all holds, 1 with the faults on standard error.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WAIT_SECONDS = 30  # for velk to come up on the bus, and for each key to take effect


def wait_for(what, test):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = test()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"accessibility_tree: {what} within {WAIT_SECONDS} s: no")


def velk_application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "velk":
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    if depth > 40:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def role(node):
    return node.get_role_name()


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(app):
    return [n for n, _ in walk(app) if n.get_state_set().contains(Atspi.StateType.FOCUSED)]


# Roles that a user acts on or reads; each must have a name.
CONTROLS = {"push button", "toggle button", "check box", "text", "table", "menu item",
            "check menu item", "menu", "label", "status bar", "combo box"}


def main():
    velk = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    faults = []
    try:
        app = wait_for("velk on the accessibility bus", velk_application)
        table = wait_for("the results list",
                         lambda: next((n for n, _ in walk(app) if role(n) == "table"), None))
        subprocess.run(["xdotool", "type", "tab*"], check=True)
        subprocess.run(["xdotool", "key", "ctrl+3"], check=True)
        wait_for("results listed", lambda: table.get_child_count() > 0)
        if table.get_name() != "Results":
            faults.append(f"the list is named {table.get_name()!r}, not 'Results'")
        names = [Atspi.Table.get_column_description(table, c)
                 for c in range(Atspi.Table.get_n_columns(table))]
        if names != ["Distance", "Word"]:
            faults.append(f"the list's columns are {names}, not ['Distance', 'Word']")
        for node, _ in walk(app):
            if role(node) in CONTROLS and showing(node) and not node.get_name().strip():
                if role(node) == "label":
                    continue  # an empty line (the answer, the note) says nothing
                faults.append(f"a {role(node)} without a name")
        now = focused(app)
        if len(now) != 1 or role(now[0]) != "text":
            faults.append("with the word box focused, these say they have the focus: "
                          + ", ".join(f"{role(n)} {n.get_name()!r}" for n in now))
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        wait_for("the focus in the list",
                 lambda: any(role(n) != "text" for n in focused(app)))
        # The list and its current row, which is the list's own focus, and nothing else.
        now = focused(app)
        strays = [n for n in now if n != table and n.get_parent() != table]
        if strays or table not in now:
            faults.append("with the list focused, these say they have the focus: "
                          + ", ".join(f"{role(n)} {n.get_name()!r}" for n in now))
    finally:
        velk.terminate()
        velk.wait(WAIT_SECONDS)
    for fault in faults:
        print(f"accessibility_tree: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    os.environ.setdefault("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1")
    sys.exit(main())
