// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The chart worked out again for the tests, apart from the program's own
// tables and code: from the open note's name, the key's name, whether the
// note k semitones above the key is included, and the display mode.
namespace ChartOracle {

const QStringList &NoteNames();  // G G# A ... F#
const QStringList &Degrees();    // 1 2b 2 ... 7

// The text of the cell at `fret` on a string tuned to `openNote`; "" when a
// name is not a note.
QString Cell(const QString &openNote, int fret, const QString &key, const bool (&included)[12], bool noteNames);

// The Included Notes list's items for a key and a display mode.
QStringList IncludedItems(const QString &key, bool noteNames);

// What the window should show after the actions a test has taken, worked
// out from those actions alone: the test tells it what it did, and it never
// looks at the window. Starts as the window's first view.
class Expected {
public:
    Expected();

    void ChooseTuning(int row);
    void StepString(int string, bool up);
    void ClickKey(int row);
    void ToggleIncluded(int row);
    // A click on a list that is disabled changes nothing.
    void ClickChord(int row);
    void ClickScale(int row);
    void ClickNotes(bool noteNames);
    void ClickChords(bool chords);

    QString Cell(int string, int fret) const;
    QStringList OpenNotes() const { return m_openNotes; }
    QString Key() const { return NoteNames()[m_keyRow]; }
    int KeyRow() const { return m_keyRow; }
    int TuningRow() const { return m_tuningRow; }
    bool ShowsChords() const { return m_chords; }
    bool ShowsNoteNames() const { return m_noteNames; }
    QStringList Items() const { return IncludedItems(Key(), m_noteNames); }
    QStringList SelectedItems() const;

private:
    // The chosen chord or scale gives the whole set again: its offsets and
    // the root.
    void Derive();

    QStringList m_openNotes;
    int m_tuningRow = 0;
    int m_keyRow = 0;
    bool m_noteNames = true;
    bool m_chords = true;
    int m_chordRow = 0;
    int m_scaleRow = 0;
    bool m_included[12] = {};
};

} // namespace ChartOracle
