#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Geburtstage as a blind or keyboard-only user meets it, on a private desktop with
an accessibility bus (on_private_desktop.sh --xembed --accessibility): every window
and dialog walked over AT-SPI, a birthday entered and saved and a countdown set with
keys alone, the countdown heard as it changes.

    desktop_reader_test.py GEBURTSTAGE SAMPLE_FOLDER
"""

import os
import shutil
import subprocess
import sys

import atspi_tree
from atspi_tree import Atspi
import desktop_user
from desktop_user import check, expect_no_faults, failures, keys, type_text

def focused_name(app):
    node = atspi_tree.focused(app)
    return node.get_name() if node is not None else None


def main(program, sample):
    home = desktop_user.Home()
    folder = os.path.join(home.path, "prog")
    shutil.copytree(sample, folder)
    shutil.copy(program, folder)
    # A Sunday: the panels of the day before yesterday and of tomorrow show, the
    # second with a picture.
    process = desktop_user.start(
        ["./Geburtstage"],
        folder,
        home.environment(**desktop_user.faked_clock("@2025-01-26 10:00:00")),
    )
    try:
        app = atspi_tree.program("Geburtstage")
        main_window = atspi_tree.window(app, "^Nicht vergessen")
        expect_no_faults(main_window, "main window")
        # The walker as a tool of its own finds nothing either.
        tool = subprocess.run(
            [sys.executable, atspi_tree.__file__, "Geburtstage", "^Nicht vergessen"],
            capture_output=True,
            text=True,
            check=False,
        )
        check(tool.returncode == 0 and not tool.stdout, "atspi_tree.py: %r" % tool.stdout)
        texts = atspi_tree.texts(main_window)
        for text in ("Vorgestern", "E. T. A. Hoffmann 249", "Morgen", "Wolfgang Amadeus Mozart 269"):
            check(text in texts, "the main window reads %r: %r" % (text, texts))
        walk_dialogs(app)
        save_a_birthday(app, home)
        hear_the_countdown(app)
        desktop_user.focus("^Nicht vergessen")
        keys("alt+x")
        check(desktop_user.ended(process) == 0, "Alt+X ends the program")
    finally:
        if process.poll() is None:
            process.kill()
        home.remove()
    return 1 if failures else 0


# Each dialog opened from the main window with its shortcut and closed with keys;
# the focus is back in the main window after each.
DIALOGS = [
    (("ctrl+e",), "^Eingabe$", ("Escape",)),
    (("ctrl+t",), "^Countdown$", ("Escape",)),
    # The list editor keeps Tab and Esc for its text; Ctrl+Tab leaves it for "Abbr.".
    (("ctrl+o",), "^Edit$", ("ctrl+Tab", "space")),
    (("ctrl+d",), "^Checking$", ("Escape",)),
    (("F1",), "^Hilfe$", ("Escape",)),
    # "Info..." has no shortcut: the Hilfe menu by its mnemonic, then the item.
    (("alt+h", "Down", "Return"), "^Info Jubelbote$", ("Escape",)),
]


def walk_dialogs(app):
    for opening, title, closing in DIALOGS:
        desktop_user.focus("^Nicht vergessen")
        keys(*opening)
        dialog = atspi_tree.active_window(app, title)
        expect_no_faults(dialog, title)
        keys(*closing)
        atspi_tree.wait(lambda: not atspi_tree.windows(app, title), "%s to close" % title)


def save_a_birthday(app, home):
    desktop_user.focus("^Nicht vergessen")
    keys("ctrl+e")
    atspi_tree.active_window(app, "^Eingabe$")
    atspi_tree.wait(lambda: focused_name(app) == "Eingabe Datum", "the focus in the date field")
    # An incomplete date is refused with a message; the focus comes back to the field.
    keys("Home", "Delete", "Tab")
    box = atspi_tree.active_window(app, "^Geburtstage$")
    check(
        any("Ungültiger Eingabewert" in t for t in atspi_tree.texts(box)),
        "the message about the incomplete date",
    )
    keys("Return")
    atspi_tree.wait(lambda: not atspi_tree.windows(app, "^Geburtstage$"), "the message to close")
    atspi_tree.wait(lambda: focused_name(app) == "Eingabe Datum", "the focus back in the date field")

    keys("Escape", "Home")
    type_text("0201")
    keys("Tab")
    atspi_tree.wait(lambda: focused_name(app) == "Eingabe Text", "the focus in the text field")
    type_text("Anna Muster #1990")
    # Tab order: "Bild suchen", "Abbr.", "OK".
    keys("Tab", "Tab", "Tab")
    atspi_tree.wait(lambda: focused_name(app) == "OK", "the focus on OK")
    keys("space")
    atspi_tree.wait(lambda: not atspi_tree.windows(app, "^Eingabe$"), "the entry dialog to close")
    listed = os.path.join(home.path, "Documents", "Geburtstage", "Geburtstage.ini")
    with open(listed, "rb") as stored:
        lines = stored.read().split(b"\r\n")
    check(b"02.01. Anna Muster #1990" in lines, "the birthday is saved: %r" % lines)


def hear_the_countdown(app):
    desktop_user.focus("^Nicht vergessen")
    keys("ctrl+t")
    atspi_tree.active_window(app, "^Countdown$")
    atspi_tree.wait(
        lambda: focused_name(app) == "Eingabe Datum/Zeit", "the focus in the date/time field"
    )
    keys("Home")
    type_text("31122025235959")
    keys("Tab")
    type_text("Silvester")
    keys("Tab", "Tab")
    atspi_tree.wait(lambda: focused_name(app) == "OK", "the focus on OK")
    heard = atspi_tree.Announcements()
    keys("space")
    heard.wait_for(
        lambda h: h[0] == "object:property-change:accessible-name" and "Sekunden" in h[1],
        "the countdown's seconds announced",
    )
    heard.close()
    main_window = atspi_tree.window(app, "^Nicht vergessen")
    check("Silvester" in atspi_tree.texts(main_window), "the countdown's text is read")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
