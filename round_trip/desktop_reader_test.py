#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Setup and Uninstall as a blind or keyboard-only user meets them, on a private
desktop with an accessibility bus (on_private_desktop.sh --xembed --accessibility):
both windows walked over AT-SPI in German and English, a package installed and
removed again with keys alone. They change the machine side, so they run as root
on a scratch system folder; without root the test is skipped (exit code 77).

    desktop_reader_test.py PACKAGE_FOLDER
"""

import os
import shutil
import sys

import atspi_tree
from atspi_tree import Atspi
import desktop_user
from desktop_user import check, expect_no_faults, failures, keys

SKIPPED = 77
def focused_name(app):
    node = atspi_tree.focused(app)
    return node.get_name() if node is not None else None


def enabled(node):
    return atspi_tree.states(node).contains(Atspi.StateType.ENABLED)


def main(package):
    if os.geteuid() != 0:
        print("Setup and Uninstall change the machine side: only as root", file=sys.stderr)
        return SKIPPED
    home = desktop_user.Home()
    system = os.path.join(home.path, "system")
    os.makedirs(system)
    folder = os.path.join(home.path, "package")
    shutil.copytree(package, folder)
    try:
        walk_setup_in_english(folder, home, system)
        installed = install(folder, home, system)
        remove(installed, home, system)
    finally:
        home.remove()
    return 1 if failures else 0


def run(command, folder, home, system, locale):
    return desktop_user.start(
        command, folder, home.environment(QUENDRIX_SYSTEM_ROOT=system, LC_ALL=locale)
    )


def walk_setup_in_english(folder, home, system):
    process = run(["./Setup"], folder, home, system, "C")
    try:
        window = atspi_tree.active_window(atspi_tree.program("Setup"), "^Geburtstage Setup$")
        expect_no_faults(window, "Setup in English")
        keys("Escape")
        check(desktop_user.ended(process) == 0, "Escape closes Setup")
    finally:
        if process.poll() is None:
            process.kill()


def install(folder, home, system):
    process = run(["./Setup"], folder, home, system, "de_DE.UTF-8")
    try:
        app = atspi_tree.program("Setup")
        window = atspi_tree.active_window(app, "^Geburtstage Setup$")
        expect_no_faults(window, "Setup")
        # The folder field is read by its label; the buttons by their captions.
        field = atspi_tree.find(window, Atspi.Role.TEXT, "Zielordner:")
        target = Atspi.Text.get_text(field, 0, -1)
        atspi_tree.wait(lambda: focused_name(app) == "Abbr.", "the first focus on Abbr.")
        # "&OK" by its mnemonic: the install runs step by step, then "Start" is offered.
        keys("alt+o")
        start = atspi_tree.find(window, Atspi.Role.PUSH_BUTTON, "Start")
        atspi_tree.wait(lambda: enabled(start), "the install to end with Start offered")
        keys("Escape")
        check(desktop_user.ended(process) == 0, "Escape closes Setup after the install")
    finally:
        if process.poll() is None:
            process.kill()
    check(target.startswith(system), "the target below the scratch system folder: " + target)
    for name in ("Geburtstage", "Uninstall", "Geburtstage.ini"):
        check(os.path.isfile(os.path.join(target, name)), "installed: %s in %s" % (name, target))
    return target


def remove(installed, home, system):
    uninstall = os.path.join(installed, "Uninstall")
    # English first, only walked and answered "No"; then German, answered "Ja".
    for locale, title_yes, answer in (("C", "Yes", "Escape"), ("de_DE.UTF-8", "Ja", "alt+j")):
        process = run([uninstall, "Geburtstage"], installed, home, system, locale)
        try:
            app = atspi_tree.program("Uninstall")
            window = atspi_tree.active_window(app, "^Uninstall$")
            expect_no_faults(window, "Uninstall " + locale)
            atspi_tree.find(window, Atspi.Role.PUSH_BUTTON, title_yes)
            keys(answer)
            check(desktop_user.ended(process) == 0, "Uninstall ends after %s" % answer)
        finally:
            if process.poll() is None:
                process.kill()
    check(not os.path.exists(os.path.join(installed, "Geburtstage")), "the program is removed")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
