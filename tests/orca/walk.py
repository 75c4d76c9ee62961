#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind guitarist's walk through the window by keyboard, with Orca
speaking: hear the window's tuning, Common Tunings' value and the radio
buttons' groups, step a tuning key and hear its note and then the tuning,
hear the chart say its size as it takes the focus and its edges, walk string
5 of G major from fret 0 to 14 and hear an empty fret and fret 5 across the
strings and string 5 with its frets, cross to string 6 and hear one cell,
hear the included notes before and after a toggle and after letters typed in
Included Notes (which only move), hear the Key and Chord lists' choices
(Where Am I, once and twice quickly, leaving the window open) and what the chart
holds after a change, open the About box (with its version), read it whole
in flat review and close it, jump
to each list, the tuning keys and the chart, find A minor pentatonic on
string 3 in six keys, hear the title prompt's field whole, stop once at each
radio group, and hear a string by degree. Keys go in with
xdotool; what Orca said is read from its debug file, each key waited on
until Orca has said what it should and gone quiet, never for a fixed time.
Prints the transcript; exits 1 on the first thing not said as it should be.
Usage: walk.py ORCA_DEBUG_FILE"""

import os
import re
import subprocess
import sys
import time

DEBUG = sys.argv[1]
# Orca logs an utterance as 'text' {voice}, or as 'text'[{voice}] in flat
# review.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{")
KEY_ECHO = {"tab", "up", "down", "left", "right", "space", "return", "enter", "shift", "left shift",
            "left control"}
# How long Orca must have logged nothing for it to have said all it will.
QUIET = 0.5


def utterances():
    with open(DEBUG, encoding="utf-8", errors="replace") as log:
        return [m.group(1).strip().rstrip(".") for m in (SPEECH.search(line) for line in log) if m]


def log_size():
    return os.path.getsize(DEBUG)


def quiet(bound=20):
    """Waits until Orca has logged nothing for a while: longer when it has
    been slow to answer, so that on a busy machine what a key made Orca say
    is all said before the next key goes in."""
    end = time.time() + bound
    size, since = log_size(), time.time()
    while time.time() < end:
        time.sleep(0.05)
        now = log_size()
        if now != size:
            size, since = now, time.time()
        elif time.time() - since >= QUIET:
            return


def wait_for(condition, bound):
    """Polls what Orca logged until `condition` holds, at most `bound` seconds."""
    end = time.time() + bound
    while time.time() < end and not condition():
        time.sleep(0.05)


def heard_since(start):
    return [text for text in utterances()[start:] if text and text.lower().rstrip(". ") not in KEY_ECHO]


def press(key, until=bool, bound=30):
    """Presses a key and returns what Orca said of it, key echo left out:
    waits until that satisfies `until` (by default, until Orca said
    anything), at most `bound` seconds, then until Orca is quiet, so that
    the next key starts from silence."""
    global QUIET
    start = len(utterances())
    pressed = time.time()
    subprocess.run(["xdotool", "key"] + key.split(), check=True)
    wait_for(lambda: until(heard_since(start)), bound)
    # A slow answer is followed by a longer wait for what comes after it.
    QUIET = min(3.0, max(0.5, (time.time() - pressed) / 2))
    quiet()
    heard = heard_since(start)
    print("%-10s -> %s" % (key, " | ".join(heard)), flush=True)
    return heard


def saying(*texts):
    """A condition on what was heard: every text said, each within an utterance."""
    return lambda heard: all(any(text in said for said in heard) for text in texts)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def tab_to(wanted, presses=40):
    for _ in range(presses):
        heard = press("Tab")
        if any(wanted in text for text in heard):
            return heard
    fail("Tab never reached %r" % wanted)


def main():
    wait_for(lambda: any("push button" in t for t in utterances()), 90)
    if not any("push button" in t for t in utterances()):
        fail("Orca said nothing of the window: %s" % utterances())
    # The window is announced with its tuning, once.
    opening = next(t for t in utterances() if "dialog" in t)
    print("opening    -> " + opening)
    if "Tuning E A D G B E" not in opening or "open note" in opening:
        fail("the window was announced as %r, not with its tuning" % opening)
    quiet()

    # Common Tunings says its value on focus and on every change.
    if not any("Standard" in text for text in tab_to("Common Tunings")):
        fail("Common Tunings did not say its value, Standard")
    if not any("Open E" in text for text in press("Down", until=saying("Open E"))):
        fail("Common Tunings did not say its new value, Open E")
    if not any("Standard" in text for text in press("Up", until=saying("Standard"))):
        fail("Common Tunings did not say its new value, Standard")

    # Radio buttons say the group they are in.
    if not any("Display" in text for text in tab_to("Notes")):
        fail("the Notes radio button did not say its group, Display")
    if not any("Show" in text for text in tab_to("Chords")):
        fail("the Chords radio button did not say its group, Show")

    # A tuning key says its string's new note when stepped.
    # and then the whole tuning.
    tab_to("String 5 tuning")
    heard = press("Up", until=saying("A sharp", "Tuning E A sharp D G B E"))
    if not any("A sharp" in text for text in heard):
        fail("stepping string 5 up did not say A sharp")
    if "Tuning E A sharp D G B E" not in heard:
        fail("stepping string 5 up did not say the tuning after it: %r" % heard)
    heard = press("Down", until=saying("Tuning E A D G B E"))
    if not any(text.startswith("A") and "sharp" not in text for text in heard):
        fail("stepping string 5 down did not say A")

    # The chart says what it is as it takes the focus, and its edge when a
    # move would leave it.
    heard = tab_to("Fret chart")
    if not any(text.startswith("6 strings by 15 frets") for text in heard):
        fail("the chart did not say its size when it took the focus: %r" % heard)
    if "fret 0, the first fret" not in press("Up", until=saying("fret 0, the first fret")):
        fail("Up at fret 0 did not say the chart's edge")
    if "string 6, the first string" not in press("Left", until=saying("string 6, the first string")):
        fail("Left on string 6 did not say the chart's edge")
    # Walking string 5 of G major: each fret's note comes first.
    press("Right")
    expected = ["no note", "B", "no note", "no note", "D", "no note", "no note", "no note", "no note", "G",
                "no note", "no note", "no note", "B"]
    for fret, note in enumerate(expected, start=1):
        heard = press("Down", until=saying("fret %d" % fret))
        if not heard or not heard[0].startswith(note):
            fail("fret %d of string 5 said %r, not %r first" % (fret, heard, note))
        # One key says the fret across the strings, low string first, and a
        # fret with nothing on it once.
        if fret == 1 and "Fret 1: no notes" not in press("ctrl+shift+l", until=saying("Fret 1:")):
            fail("Ctrl+Shift+L at fret 1 did not say it has no notes")
        if fret == 5 and "Fret 5: no note, D, G, no note, no note, no note" not in press("ctrl+shift+l", until=saying("Fret 5:")):
            fail("Ctrl+Shift+L at fret 5 did not say the fret across the strings")
    # Another says the string with the frets of its notes.
    if "String 5, A: B at fret 2, D at fret 5, G at fret 10, B at fret 14" not in press("ctrl+l", until=saying("String 5, A:")):
        fail("Ctrl+L on string 5 did not say its notes with their frets")
    # Crossing to the next string says the one cell landed on.
    heard = press("Left", until=saying("String 6, fret 14"))
    if heard != ["no note", "String 6, fret 14"]:
        fail("crossing to string 6 said %r, not its one cell" % heard)

    # One key says the included notes, wherever the focus is, and again
    # after a toggle in Included Notes, whose items say both states.
    heard = press("ctrl+i", until=saying("G, B, D"))
    if heard != ["notification Included notes", "G, B, D"]:
        fail("Ctrl+I in the chart said %r, not the included notes G, B, D alone" % heard)
    tab_to("Included Notes")
    for _ in range(3):
        heard = press("Down")
        if any(text.startswith("G sharp") for text in heard):
            break
    else:
        fail("Down in Included Notes never reached G sharp")
    if "G sharp, left out" not in heard:
        fail("a left-out note in Included Notes said %r, not that it is left out" % heard)
    if "G sharp, included" not in press("space", until=saying("G sharp, included")):
        fail("including G sharp did not say the note and that it is included")
    if not any("G, G sharp, B, D" in text for text in press("ctrl+i", until=saying("G, G sharp, B, D"))):
        fail("Ctrl+I in Included Notes did not say G, G sharp, B, D")
    # A letter typed there moves to its note and leaves it as it was.
    heard = press("d", until=saying("D, included"))
    if "D, included" not in heard:
        fail("typing d in Included Notes did not move to D, included: %r" % heard)
    heard = press("d", until=saying("D sharp"))
    if "D sharp, left out" not in heard:
        fail("typing d again did not move to D sharp, left out: %r" % heard)
    if not any("G, G sharp, B, D" in text for text in press("ctrl+i", until=saying("G, G sharp, B, D"))):
        fail("typing in Included Notes changed the included notes")

    # A list says its choice when it takes the focus, and on Where Am I.
    heard = tab_to("Key")
    if "G" not in heard:
        fail("the Key list did not say its key, G, when it took the focus")
    if "Key, Alt+K" not in heard:
        fail("the Key list did not say the key that jumps to it, Alt+K, when it took the focus: %r" % heard)
    heard = press("KP_Enter", until=saying("1 of 12"))
    if "G" not in heard or "1 of 12" not in heard:
        fail("Where Am I in the Key list did not say G, 1 of 12")
    # Where Am I pressed twice quickly, Orca's detailed one, leaves the
    # window open.
    press("KP_Enter KP_Enter", until=saying("1 of 12"))
    if subprocess.run(["xdotool", "search", "--name", "^Velvorn Chord & Scale Finder$"],
                      stdout=subprocess.DEVNULL).returncode != 0:
        fail("the keypad Enter pressed twice in the Key list closed the window")
    # A change says what the chart now holds, after the list's own word.
    heard = press("a", until=saying("A Major: A, C sharp, E"))
    if "A Major: A, C sharp, E" not in heard or heard.index("A") > heard.index("A Major: A, C sharp, E"):
        fail("choosing the key A did not say, after A, what the chart holds")
    if "Major" not in tab_to("Chord"):
        fail("the Chord list did not say its chord, Major, when it took the focus")
    heard = press("Down", until=saying("A Major 6th: A, C sharp, E, F sharp"))
    if heard.count("A Major 6th: A, C sharp, E, F sharp") != 1:
        fail("choosing Major 6th did not say what the chart holds, once")

    # The focus comes back to the button that opened a box, which says its
    # version when it opens.
    tab_to("More info")
    if "Version 1" not in press("space", until=saying("Version 1")):
        fail("the About box did not say its version")
    # Flat review reads the box whole, line by line up from its button: the
    # version, the two paragraphs and the picture's description.
    press("KP_Up", until=saying("Right on, man!"))
    for line in ["Version 1", "It can also be used as a learning tool",
                 "The Velvorn Chord & Scale Finder is a utility", "A guitarist's hands on the strings"]:
        if not any(line in text for text in press("KP_Home", until=saying(line))):
            fail("flat review of the About box did not find %r" % line)
    press("KP_Subtract", until=saying("Leaving flat review"))
    if not any("More info" in text for text in press("Return", until=saying("More info"))):
        fail("closing the About box did not bring the focus back to More info")

    # A key goes straight to each list, the first tuning key and the chart,
    # which tell that key on the way.
    for key, control in [("alt+n", "Included Notes"), ("alt+c", "Chord"), ("alt+t", "String 6 tuning"),
                         ("alt+f", "Fret chart"), ("alt+k", "Key")]:
        heard = press(key, until=saying(control))
        if not heard or not any(text.startswith(control) for text in heard):
            fail("%s did not take the focus to %s: %r" % (key, control, heard))
    if not any("Alt+T" in text for text in press("alt+t", until=saying("Alt+T"))):
        fail("the tuning key did not tell its key, Alt+T")

    # Which frets on string 3 hold A minor pentatonic, from the Key list:
    # a key, the jump to the Scale list, which switches Show to Scales, the
    # scale by its letter and the string by its number.
    press("alt+k", until=saying("Key"))
    press("g", until=saying("G Major"))
    task = ["a", "alt+s", "m", "m", "m", "ctrl+3"]
    until = {"a": saying("A Major 6th"), "alt+s": saying("A Ionian Mode (Major)"), "ctrl+3": saying("String 3, G:")}
    start = len(utterances())
    transcript = []
    for key in task:
        transcript.append((key, press(key, until=until.get(key, bool))))
    spoken = len(utterances()) - start
    print("task       -> %d keys, %d utterances" % (len(task), spoken))
    if not any("Minor Pentatonic" in text for text in transcript[4][1]):
        fail("the third m in the Scale list did not choose Minor Pentatonic: %r" % transcript[4][1])
    line = "String 3, G: G at fret 0, A at fret 2, C at fret 5, D at fret 7, E at fret 9, G at fret 12, A at fret 14"
    if line not in transcript[5][1]:
        fail("Ctrl+3 did not say string 3 of A minor pentatonic: %r" % transcript[5][1])

    # The title field is read whole, its last letter too.
    tab_to("Print")
    press("space", until=saying("Chord or Scale Title"))
    press("Tab", until=saying("Cancel"))
    heard = press("Tab", until=saying("selected"))
    if "Minor Pentatonic selected" not in heard:
        fail("the title field read %r, not Minor Pentatonic whole" % heard)
    if not any("Print" in text for text in press("Escape", until=saying("Print push button"))):
        fail("closing the title prompt did not bring the focus back to Print")

    # A radio group is one stop, at its chosen button.
    press("alt+k", until=saying("Key"))
    heard = press("shift+Tab", until=saying("radio button")) + press("shift+Tab", until=saying("radio button"))
    if not (saying("Show", "Scales", "Display", "Notes")(heard) and not any("not selected" in t for t in heard)):
        fail("Shift+Tab from the Key list did not stop once at each group's chosen button: %r" % heard)

    # By degree, each note is said with its fret so that no number is
    # taken for the other.
    press("Down", until=saying("A Minor Pentatonic: 1"))
    line = "String 3, G: flat 7 at fret 0, 1 at fret 2, flat 3 at fret 5, 4 at fret 7, 5 at fret 9, " \
           "flat 7 at fret 12, 1 at fret 14"
    if line not in press("ctrl+3", until=saying("String 3, G:")):
        fail("Ctrl+3 by degree did not say each degree at its fret")
    print("Orca said every step as it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
