# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A user at the keyboard of a private desktop (on_private_desktop.sh): starts the
built programs in a home of their own and presses keys through xdotool, never the
mouse."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

import atspi_tree

failures = []


def check(condition, what):
    """Notes a failed expectation and goes on, so that one run names them all."""
    if not condition:
        failures.append(what)
        print("FAILED:", what, file=sys.stderr)


def expect_no_faults(window, title):
    for fault in atspi_tree.faults(window):
        check(False, "%s: %s" % (title, fault))


class Home:
    """A scratch home with its XDG folders, removed at the end."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="desktop-user-")
        self.runtime = os.path.join(self.path, "runtime")
        for folder in ("Documents", "Desktop", ".config", ".local/share", "runtime"):
            os.makedirs(os.path.join(self.path, folder), exist_ok=True)
        os.chmod(self.runtime, 0o700)

    def environment(self, **more):
        env = dict(os.environ)
        env.update(
            HOME=self.path,
            XDG_CONFIG_HOME=os.path.join(self.path, ".config"),
            XDG_DATA_HOME=os.path.join(self.path, ".local/share"),
            XDG_RUNTIME_DIR=self.runtime,
            SDL_AUDIODRIVER="dummy",
        )
        for name in ("QT_QPA_PLATFORM", "SUDO_UID", "SUDO_GID", "SUDO_USER", "PKEXEC_UID"):
            env.pop(name, None)
        env.update(more)
        return env

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def faked_clock(moment):
    """The environment entries that show the program a wall clock of its own, through
    libfaketime itself: its wrapper leaves a semaphore behind when it is killed,
    which a later wrapper of the same process number trips over. "@" and a moment
    starts the clock there; a moment alone stops it there. The timers keep the real
    pace. A program built with AddressSanitizer is told to accept the library
    before its own runtime."""
    library = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]
    sanitizer = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    return {
        "LD_PRELOAD": library,
        "FAKETIME": moment,
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        "ASAN_OPTIONS": sanitizer,
    }


def start(command, folder, env):
    return subprocess.Popen(command, cwd=folder, env=env)


def xdotool(*arguments):
    return subprocess.run(
        ["xdotool", *arguments], check=False, capture_output=True, text=True
    ).stdout.strip()


def window_id(title):
    """The newest shown X window whose title matches, once it is there."""
    return atspi_tree.wait(
        lambda: xdotool("search", "--onlyvisible", "--name", title).split("\n")[-1],
        "X window " + title,
    )


def focus(title):
    """Brings the window forward and gives it the keyboard, as the window manager
    does for a user who switches to it."""
    window = window_id(title)
    xdotool("windowactivate", "--sync", window)
    return window


def keys(*names):
    xdotool("key", "--clearmodifiers", *names)


def type_text(text):
    xdotool("type", "--clearmodifiers", "--delay", "20", text)


def ended(process):
    atspi_tree.wait(lambda: process.poll() is not None, "the program's end")
    return process.returncode
