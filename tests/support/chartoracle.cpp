// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/chartoracle.h"

#include <algorithm>
#include <iterator>

namespace ChartOracle {

// Works out by arithmetic modulo 12 what each cell of a fret chart should say, on a list of note
// names that starts at G. Cell and IncludedItems depend on nothing but their arguments; Expected
// holds the state that a test's actions change and hands it to them. Its included set counts
// semitones above the key, not notes, so a new key reuses the same offsets.
const QStringList &NoteNames()
{
    static const QStringList names = QStringLiteral("G G# A A# B C C# D D# E F F#").split(' ');
    return names;
}

const QStringList &Degrees()
{
    static const QStringList degrees = QStringLiteral("1 2b 2 3b 3 4 5b 5 5# 6 7b 7").split(' ');
    return degrees;
}

QString Cell(const QString &openNote, int fret, const QString &key, const bool (&included)[12], bool noteNames)
{
    const int open = int(NoteNames().indexOf(openNote));
    const int root = int(NoteNames().indexOf(key));
    if (open < 0 || root < 0)
        return {};
    // The E string (9) at fret 3 gives 12 % 12 = 0, a G. In the key of A (2) its offset is (0 - 2
    // + 12) % 12 = 10, shown as "7b"; the added 12 keeps the remainder from going negative.
    const int note = (open + fret) % 12;
    const int offset = (note - root + 12) % 12;
    if (!included[offset])
        return QStringLiteral("|");
    return noteNames ? NoteNames()[note] : Degrees()[offset];
}

QStringList IncludedItems(const QString &key, bool noteNames)
{
    if (!noteNames)
        return Degrees();
    const int root = int(NoteNames().indexOf(key));
    QStringList items;
    for (int k = 0; k < 12; ++k)
        items << NoteNames()[(root + k) % 12];
    return items;
}

namespace {

// The common tunings, the chords and the scales, as a guitarist's reference
// gives them, in the lists' order.
const char *const kTunings[] = {"E A D G B E", "E B E G# B E", "E A E A C# E", "D A D F# A D", "D G D G B D",
                                "E C E G C E", "D A D G B E", "D A D G B D", "D A D G A D"};
const QList<int> kChordOffsets[] = {{4, 7},     {4, 7, 9}, {4, 7, 11}, {4, 7, 10}, {2, 7},
                                    {5, 7},     {3, 7},    {3, 7, 9},  {3, 7, 10}, {4, 8},
                                    {3, 6},     {3, 6, 9}, {3, 6, 10}};
const QList<int> kScaleOffsets[] = {
    {2, 4, 5, 7, 9, 11}, {2, 3, 5, 7, 9, 10},    {1, 3, 5, 7, 8, 10},    {2, 4, 6, 7, 9, 11},
    {2, 4, 5, 7, 9, 10}, {2, 3, 5, 7, 8, 10},    {1, 3, 5, 6, 8, 10},    {2, 4, 7, 9},
    {3, 5, 7, 10},       {3, 5, 6, 7, 10},       {2, 3, 5, 7, 8, 11},    {2, 3, 5, 7, 9, 11},
    {2, 3, 5, 6, 8, 9, 11}, {1, 3, 4, 6, 7, 9, 10}, {1, 3, 4, 6, 8, 10}, {2, 4, 6, 8, 10}};

} // namespace

Expected::Expected() : m_openNotes(QString::fromLatin1(kTunings[0]).split(' '))
{
    Derive();
}

// The included set stays as it is, notes toggled by hand too, since tuning does not enter into it.
void Expected::ChooseTuning(int row)
{
    m_tuningRow = row;
    m_openNotes = QString::fromLatin1(kTunings[row]).split(' ');
}

void Expected::StepString(int string, bool up)
{
    const int note = int(NoteNames().indexOf(m_openNotes[string]));
    // Adding 11 steps down without a negative index: from G, (0 + 11) % 12 is F#. The tuning row
    // keeps its value even when the strings no longer match it.
    m_openNotes[string] = NoteNames()[(note + (up ? 1 : 11)) % 12];
}

void Expected::ClickKey(int row)
{
    m_keyRow = row;
    // Deriving again drops whatever was toggled by hand, as it does for each click below that ends
    // in Derive.
    Derive();
}

void Expected::ToggleIncluded(int row)
{
    m_included[row] = !m_included[row];
}

void Expected::ClickChord(int row)
{
    if (!m_chords)
        return;
    m_chordRow = row;
    Derive();
}

void Expected::ClickScale(int row)
{
    if (m_chords)
        return;
    m_scaleRow = row;
    Derive();
}

void Expected::ClickNotes(bool noteNames)
{
    m_noteNames = noteNames;
    Derive();
}

void Expected::ClickChords(bool chords)
{
    // The row last chosen in the other list is remembered, so switching back brings its set back.
    m_chords = chords;
    Derive();
}

void Expected::Derive()
{
    std::fill(std::begin(m_included), std::end(m_included), false);
    // The offset tables leave out the root, so it is set here. {4, 7} in G thus includes 0, 4 and
    // 7: G, B and D.
    m_included[0] = true;
    for (int offset : m_chords ? kChordOffsets[m_chordRow] : kScaleOffsets[m_scaleRow])
        m_included[offset] = true;
}

QString Expected::Cell(int string, int fret) const
{
    return ChartOracle::Cell(m_openNotes[string], fret, Key(), m_included, m_noteNames);
}

QStringList Expected::SelectedItems() const
{
    QStringList selected;
    const QStringList items = Items();
    for (int k = 0; k < 12; ++k) {
        if (m_included[k])
            selected << items[k];
    }
    return selected;
}

} // namespace ChartOracle
