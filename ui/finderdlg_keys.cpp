// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that work from anywhere in the window: saying a string of the
// chart, and going straight to a list, the tuning keys or the chart.
#include "ui/finderdlg.h"

#include "controls/listbox.h"
#include "controls/radiobutton.h"
#include "controls/spokennotice.h"
#include "controls/updown.h"
#include "model/spokenview.h"
#include "res/resourceids.h"
#include "text/modeltext.h"
#include "ui/fretchart.h"

#include <algorithm>

void CFinderDlg::SpeakNumberedString(int number)
{
    // String 1 is the highest, the last of the model's.
    const int string = model::kGuitarStrings - number;
    m_chartNotice->Say(ComposedText(model::spokenStringLine(ShownView(), string)));
}

void CFinderDlg::JumpToKeys()
{
    m_keys->setFocus(Qt::ShortcutFocusReason);
}

void CFinderDlg::JumpToIncluded()
{
    m_included->setFocus(Qt::ShortcutFocusReason);
}

void CFinderDlg::JumpToChords()
{
    JumpToChordOrScale(model::Source::Chords);
}

void CFinderDlg::JumpToScales()
{
    JumpToChordOrScale(model::Source::Scales);
}

void CFinderDlg::JumpToChordOrScale(model::Source source)
{
    const bool chords = source == model::Source::Chords;
    if (ReadState().source != source) {
        // As a click on the Show button would: the chart changes, and what
        // it holds is said once the list has said its own choice.
        m_radios[chords ? 2 : 3]->SetCheck(true);
        ApplyShowMode();
        SummariseAfterEvent();
    }
    (chords ? m_chords : m_scales)->setFocus(Qt::ShortcutFocusReason);
}

UpDownControl *CFinderDlg::LeftmostSpin() const
{
    return *std::min_element(m_spins.begin(), m_spins.end(),
                             [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
}

void CFinderDlg::JumpToTuning()
{
    // The leftmost, which the tab order reaches first.
    LeftmostSpin()->setFocus(Qt::ShortcutFocusReason);
}

void CFinderDlg::JumpToChart()
{
    m_chart->TakeFocus(Qt::ShortcutFocusReason);
}

void CFinderDlg::DescribeJumpKeys()
{
    // A screen reader says a list's name as the list takes the focus, and
    // not its description: the lists carry their keys in their names.
    const auto nameWithKey = [this](QWidget *list, int key) {
        list->setAccessibleName(list->accessibleName() + QStringLiteral(", ") + AcceleratorText(key));
    };
    nameWithKey(m_keys, Id::JumpToKeys);
    nameWithKey(m_included, Id::JumpToIncluded);
    nameWithKey(m_chords, Id::JumpToChords);
    nameWithKey(m_scales, Id::JumpToScales);
    // Only the tuning key that the key reaches says it.
    LeftmostSpin()->setAccessibleDescription(AcceleratorText(Id::JumpToTuning));
    m_chart->SetDescription(AcceleratorText(Id::JumpToChart));
}
