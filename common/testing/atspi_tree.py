#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Walks what a screen reader reads of a running program over AT-SPI and lists the
controls it could not tell a user about: one a user acts on (button, field, check
box, spin box, menu item, link) without a name, one that takes the focus or offers
an action under a role that says it is only there to be looked at, and a window
that does not read as one.

    atspi_tree.py PROGRAM [TITLE]   # one line per fault of each window (whose title
                                    # matches TITLE); exit 1 when there is any

Needs an accessibility bus (at-spi2-core) and a program that serves it: Qt does
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 or a screen reader running. It speaks
through the AT-SPI client library that pyatspi wraps (python3-pyatspi brings it).
Imported, it gives the pieces to tests that drive the windows.
"""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Roles of the controls a user acts on: each needs a name.
CONTROLS = {
    Atspi.Role.PUSH_BUTTON,
    Atspi.Role.TOGGLE_BUTTON,
    Atspi.Role.CHECK_BOX,
    Atspi.Role.RADIO_BUTTON,
    Atspi.Role.TEXT,
    Atspi.Role.ENTRY,
    Atspi.Role.PASSWORD_TEXT,
    Atspi.Role.SPIN_BUTTON,
    Atspi.Role.COMBO_BOX,
    Atspi.Role.SLIDER,
    Atspi.Role.MENU_ITEM,
    Atspi.Role.CHECK_MENU_ITEM,
    Atspi.Role.RADIO_MENU_ITEM,
    Atspi.Role.LINK,
}
# Roles that tell a screen reader there is nothing to do: wrong for what takes
# the focus or offers an action.
PASSIVE = {
    Atspi.Role.LABEL,
    Atspi.Role.STATIC,
    Atspi.Role.FILLER,
    Atspi.Role.PANEL,
    Atspi.Role.IMAGE,
    Atspi.Role.ICON,
    Atspi.Role.UNKNOWN,
    Atspi.Role.REDUNDANT_OBJECT,
}
# Roles under which a screen reader presents a window as it comes up.
WINDOWS = {
    Atspi.Role.FRAME,
    Atspi.Role.DIALOG,
    Atspi.Role.WINDOW,
    Atspi.Role.ALERT,
    Atspi.Role.FILE_CHOOSER,
    Atspi.Role.POPUP_MENU,
}
MENU_ROLES = {Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM}
# A loaded machine starts a program slowly.
PATIENCE_S = 60


def wait(condition, what, patience=PATIENCE_S):
    """Polls until the condition gives something true and returns it."""
    deadline = time.monotonic() + patience
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError("gave up waiting for " + what)
        # Events from the bus are handled in full before the next look.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def states(node):
    return node.get_state_set()


def showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


def program(name):
    """The application of that name on the accessibility bus, once it is there."""

    def lookup():
        return next((a for a in children(Atspi.get_desktop(0)) if a.get_name() == name), None)

    return wait(lookup, "program " + name)


def windows(app, title=".*"):
    """The shown top-level windows of the program whose title matches."""
    pattern = re.compile(title)
    return [w for w in children(app) if showing(w) and pattern.search(w.get_name() or "")]


def window(app, title):
    """The one shown window whose title matches, once it is there."""
    return wait(lambda: next(iter(windows(app, title)), None), "window " + title)


def active_window(app, title):
    """The shown window whose title matches, once it is the one that takes the keys."""

    def lookup():
        return next(
            (w for w in windows(app, title) if states(w).contains(Atspi.StateType.ACTIVE)), None
        )

    return wait(lookup, "window %s to be active" % title)


def walk(node, into_hidden_menus=True):
    """The shown objects below the node in tree order, and the items of its menus,
    which a screen reader reads once they open."""
    for child in children(node):
        role = child.get_role()
        if showing(child) or (into_hidden_menus and role in MENU_ROLES | {Atspi.Role.MENU}):
            yield child
            yield from walk(child, into_hidden_menus)


def describe(node):
    return "%s %r" % (node.get_role_name(), node.get_name() or "")


def faults(top):
    """One line for the window and for each control below it that a screen reader
    cannot present."""
    found = []
    if top.get_role() not in WINDOWS:
        found.append("wrong role: the window is a " + describe(top))
    for node in walk(top):
        role = node.get_role()
        name = (node.get_name() or "").strip()
        if role in CONTROLS and not name:
            found.append("no name: " + describe(node) + " " + path(node, top))
        elif role in PASSIVE and showing(node) and acts(node):
            found.append("wrong role: " + describe(node) + " " + path(node, top))
    return found


def acts(node):
    if states(node).contains(Atspi.StateType.FOCUSABLE):
        return True
    try:
        return Atspi.Action.get_n_actions(node) > 0
    except GLib.Error:
        return False


def path(node, top):
    """Where the node sits, as the names of its parents up to the window."""
    steps = []
    parent = node.get_parent()
    while parent is not None and parent != top:
        steps.append(parent.get_name() or parent.get_role_name())
        parent = parent.get_parent()
    return "in " + " / ".join(reversed(steps)) if steps else ""


def texts(top):
    """The names and descriptions of the shown objects below the window."""
    found = []
    for node in walk(top, into_hidden_menus=False):
        for text in (node.get_name(), node.get_description()):
            if text:
                found.append(text)
    return found


def find(top, role, name):
    """The shown object of that role whose name is the text, once it is there."""

    def lookup():
        return next(
            (n for n in walk(top, False) if n.get_role() == role and n.get_name() == name), None
        )

    return wait(lookup, "%s %r" % (Atspi.role_get_name(role), name))


def focused(app):
    """The control of the program that has the keyboard focus, if any. The parts
    around it and inside it that hand the focus on read as focused too, but only
    the control itself can take it."""
    for top in windows(app):
        for node in walk(top, into_hidden_menus=False):
            state = states(node)
            if state.contains(Atspi.StateType.FOCUSED) and state.contains(
                Atspi.StateType.FOCUSABLE
            ):
                return node
    return None


class Announcements:
    """Collects, while it lives, what the programs tell a screen reader of on their
    own: new names and descriptions, changed texts, the focus moving, windows
    coming up; each as (event type, object name, detail, object)."""

    KINDS = (
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:text-changed",
        "object:state-changed:focused",
        "window:activate",
    )

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self._hear)
        for kind in self.KINDS:
            self.listener.register(kind)

    def _hear(self, event):
        source = event.source
        name = source.get_name() if source is not None else ""
        self.heard.append((event.type, name or "", event.any_data, source))

    def close(self):
        for kind in self.KINDS:
            self.listener.deregister(kind)

    def wait_for(self, test, what):
        return wait(lambda: next((h for h in self.heard if test(h)), None), what)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    app = program(argv[1])
    title = argv[2] if len(argv) == 3 else ".*"
    wait(lambda: windows(app, title), "a window " + title)
    found = 0
    for top in windows(app, title):
        for line in faults(top):
            print("%s: %s" % (top.get_name(), line))
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
