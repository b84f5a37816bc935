#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Wecker as a blind or keyboard-only user meets it, on a private desktop with an
accessibility bus (on_private_desktop.sh --xembed --accessibility): a ring heard and
stopped, the alarm table edited and the new alarm stopped with keys alone, every
window and the popup menu walked over AT-SPI. The clock stands at 09:00:00 on a
Monday, so the minute that rings never runs out.

    desktop_reader_test.py WECKER
"""

import os
import sys

import atspi_tree
from atspi_tree import Atspi
import desktop_user
from desktop_user import check, expect_no_faults, failures, keys, type_text

HEADER = "MDMDFSS Zeit: Meldung>Sound  h+0"
def focused(app):
    return atspi_tree.wait(lambda: atspi_tree.focused(app), "a control with the focus")


def main(program):
    home = desktop_user.Home()
    data = os.path.join(home.path, "Documents", "Wecker")
    os.makedirs(data)
    table = os.path.join(data, "Weckzeit.ini")
    with open(table, "wb") as written:
        written.write(("%s\r\n1111111 09:00 Kaffee\r\n" % HEADER).encode())
    heard = atspi_tree.Announcements()
    # The wall clock stands still; the program's timers run on.
    process = desktop_user.start(
        [program], home.path, home.environment(**desktop_user.faked_clock("2024-12-02 09:00:00"))
    )
    try:
        app = atspi_tree.program("Wecker")
        ring_heard_and_stopped(app, heard, "Kaffee")
        edit_the_table(app, table)
        ring_heard_and_stopped(app, heard, "Tee")
        walk_windows_and_menu(app, heard)
        desktop_user.focus("^Pemos Wecker$")
        keys("alt+x")
        check(desktop_user.ended(process) == 0, "Alt+X ends the program")
    finally:
        heard.close()
        if process.poll() is None:
            process.kill()
        home.remove()
    return 1 if failures else 0


def ring_heard_and_stopped(app, heard, message):
    """The alarm is announced, OK has the focus and reads the message; Enter stops it."""
    heard.wait_for(lambda h: h[1] == message, "the ring of %r announced" % message)
    main_window = atspi_tree.active_window(app, "^Pemos Wecker$")
    atspi_tree.find(main_window, Atspi.Role.LABEL, message)
    expect_no_faults(main_window, "ringing window")
    ok = atspi_tree.wait(
        lambda: (lambda f: f if f.get_name() == "OK" else None)(focused(app)), "the focus on OK"
    )
    check(ok.get_description() == message, "OK reads the message: %r" % ok.get_description())
    keys("Return")
    atspi_tree.wait(
        lambda: message not in atspi_tree.texts(main_window), "the ring of %r to stop" % message
    )
    check(atspi_tree.windows(app, "^Pemos Wecker$"), "the window stays after the ring")


def edit_the_table(app, table):
    desktop_user.focus("^Pemos Wecker$")
    keys("ctrl+o")
    editor = atspi_tree.active_window(app, "^Weckzeiten$")
    expect_no_faults(editor, "Weckzeiten")
    atspi_tree.wait(lambda: focused(app).get_name() == "Liste", "the focus in the table")
    keys("ctrl+a")
    type_text(HEADER)
    keys("Return")
    type_text("1111111 09:00 Tee")
    # Tab belongs to the table; Ctrl+Tab reaches "Abbr.", Tab then "OK".
    keys("ctrl+Tab", "Tab")
    atspi_tree.wait(lambda: focused(app).get_name() == "OK", "the focus on the editor's OK")
    keys("space")
    atspi_tree.wait(lambda: not atspi_tree.windows(app, "^Weckzeiten$"), "the editor to close")
    with open(table, "rb") as stored:
        lines = stored.read().split(b"\r\n")
    check(lines == [HEADER.encode(), b"1111111 09:00 Tee", b""], "the table is saved: %r" % lines)


# The popup menu is the main window's menu; the context-menu key opens it.
MENU = ["Aus", "Autostart", "Logging", "Weckzeiten", "Hilfe", "Info...", "Beenden"]


def walk_windows_and_menu(app, heard):
    # A popup menu is no window of the program's tree: a screen reader meets it
    # through the item that takes the focus.
    desktop_user.focus("^Pemos Wecker$")
    keys("Menu", "Down")
    item = heard.wait_for(
        lambda h: h[0] == "object:state-changed:focused" and h[2] and h[1] == MENU[0],
        "the first item of the popup menu to take the focus",
    )[3]
    menu = item.get_parent()
    items = [n.get_name() for n in atspi_tree.walk(menu) if n.get_role() in atspi_tree.MENU_ROLES]
    check(items == MENU, "the popup menu reads its commands: %r" % items)
    expect_no_faults(menu, "popup menu")
    keys("Escape")
    for opening, title in ((("F1",), "^Hilfe$"), (("Menu", "Up", "Up", "Return"), "^Info Wecker$")):
        desktop_user.focus("^Pemos Wecker$")
        keys(*opening)
        window = atspi_tree.active_window(app, title)
        expect_no_faults(window, title)
        keys("Escape")
        atspi_tree.wait(lambda: not atspi_tree.windows(app, title), "%s to close" % title)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
