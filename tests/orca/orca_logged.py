#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca with its debug file written line by line, so that every
utterance is in the file when the test reads it, however Orca ends. Orca
refuses to start beside another of the user's Orcas; this one has a display,
a session bus and a speech server of its own, so it starts beside a screen
reader the user may be running, and leaves that one alone.
Usage: orca_logged.py DEBUG_FILE ORCA_ARGUMENTS..."""

import builtins
import runpy
import sys

debug_file = sys.argv[1]
real_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and ("w" in mode or "a" in mode):
        kwargs["buffering"] = 1
        args = ()
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["/usr/bin/orca", "--debug-file=" + debug_file] + sys.argv[2:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
