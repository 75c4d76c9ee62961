// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's event table: the only way user actions reach the code.
// Changes the program makes to its own controls raise no notifications, so
// no operation is ever entered again from inside another.
#include "ui/finderdlg.h"

#include "controls/screenreader.h"

#include "res/resourceids.h"

#include <iterator>

// A row pairs an event with the code that answers it. Message is matched for each row, the code
// and control id only where the row's message comes from a control.
struct CFinderDlg::EventEntry {
    Message message;
    Notification code; // Command and Notify only
    int controlId;     // Command and Notify only
    // A plain function pointer, so a row can hold a template's function or a lambda that captures
    // nothing. The window comes in with each call, and answers go back through the event's fields,
    // such as result or dragIcon.
    void (*run)(CFinderDlg &window, Event &event);
};

namespace {

// Turns an operation without arguments into the plain function a row needs. The event is dropped,
// so an operation run this way cannot answer through it.
template <void (CFinderDlg::*Operation)()>
void Run(CFinderDlg &window, Dialog::Event &)
{
    (window.*Operation)();
}

using M = Dialog::Message;
using N = Notification;

} // namespace

// A step of a tuning key is followed by the whole tuning, for a screen
// reader, once the key has said its own new note.
template <int String>
void CFinderDlg::RunTuningSpin(CFinderDlg &window, Event &event)
{
    // OnTuningSpin has stepped and shown the open note by the time it returns, so the speech
    // queued below reads the new tuning.
    event.result = window.OnTuningSpin(String, event.delta);
    // Queued, so it runs from the event loop after this handler has returned. SpeakTuning also
    // sets the description of the common tunings list, so that too follows a step only while a
    // screen reader listens.
    if (ScreenReaderListens())
        QMetaObject::invokeMethod(&window, &CFinderDlg::SpeakTuning, Qt::QueuedConnection);
}

// Number counts from 1 at the highest string, while String in RunTuningSpin is the model's index
// from 0. With six strings, number 1 is index 5 and number 6 is index 0.
template <int Number>
void CFinderDlg::RunSpeakString(CFinderDlg &window, Event &)
{
    window.SpeakNumberedString(Number);
}

// A change of what the chart is made of is followed by what it now holds,
// for a screen reader.
template <void (CFinderDlg::*Operation)()>
void CFinderDlg::RunThenSummarise(CFinderDlg &window, Event &)
{
    (window.*Operation)();
    // This only queues the speech, which reads the shown view when it runs. An operation that
    // returned early is therefore followed by a summary of the unchanged view.
    window.SummariseAfterEvent();
}

// RefreshChart has no summary after it, as it says the toggled note itself. Ids made by adding an
// offset rely on consecutive values: FirstSpin + 2 must be the spin of string index 2, and
// SpeakFirstString + 2 the key for string number 3.
const CFinderDlg::EventEntry CFinderDlg::EventTable[] = {
    {M::SysCommand,    {},                0,                 [](CFinderDlg &w, Event &e) { w.OnSysCommand(e.command); }},
    {M::Paint,         {},                0,                 &Run<&CFinderDlg::PaintMinimised>},
    {M::QueryDragIcon, {},                0,                 [](CFinderDlg &w, Event &e) { e.dragIcon = w.AppIcon; }},
    {M::Command,       N::Clicked,        Id::MoreInfo,      &Run<&CFinderDlg::ShowAboutBox>},
    {M::Command,       N::Clicked,        Id::Chords,        &RunThenSummarise<&CFinderDlg::ApplyShowMode>},
    {M::Command,       N::Clicked,        Id::Notes,         &RunThenSummarise<&CFinderDlg::RebuildIncludedNotes>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 0, &RunTuningSpin<0>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 1, &RunTuningSpin<1>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 2, &RunTuningSpin<2>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 3, &RunTuningSpin<3>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 4, &RunTuningSpin<4>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 5, &RunTuningSpin<5>},
    {M::CtlColor,      {},                0,                 [](CFinderDlg &w, Event &e) { e.textColour = w.ColourLabel(e.control); }},
    {M::Command,       N::ListSelChange,  Id::ChordList,     &RunThenSummarise<&CFinderDlg::ApplyChordOrScale>},
    {M::Command,       N::ListSelChange,  Id::ScaleList,     &RunThenSummarise<&CFinderDlg::ApplyChordOrScale>},
    {M::Command,       N::Clicked,        Id::Scales,        &RunThenSummarise<&CFinderDlg::ApplyShowMode>},
    {M::Command,       N::Clicked,        Id::Numbers,       &RunThenSummarise<&CFinderDlg::RebuildIncludedNotes>},
    {M::Command,       N::ListSelChange,  Id::KeyList,       &RunThenSummarise<&CFinderDlg::RebuildIncludedNotes>},
    {M::Command,       N::ListSelChange,  Id::IncludedNotes, &Run<&CFinderDlg::RefreshChart>},
    {M::Command,       N::ComboSelChange, Id::CommonTunings, &RunThenSummarise<&CFinderDlg::ApplyCommonTuning>},
    {M::Command,       N::Clicked,        Id::Print,         &Run<&CFinderDlg::PrintChart>},
    {M::Command,       N::Accelerator,    Id::SpeakIncludedNotes, &Run<&CFinderDlg::SpeakIncludedNotes>},
    {M::Command,       N::Accelerator,    Id::SpeakString,   &Run<&CFinderDlg::SpeakFocusString>},
    {M::Command,       N::Accelerator,    Id::SpeakFret,     &Run<&CFinderDlg::SpeakFocusFret>},
    {M::Command,       N::Accelerator,    Id::SpeakFirstString + 0, &RunSpeakString<1>},
    {M::Command,       N::Accelerator,    Id::SpeakFirstString + 1, &RunSpeakString<2>},
    {M::Command,       N::Accelerator,    Id::SpeakFirstString + 2, &RunSpeakString<3>},
    {M::Command,       N::Accelerator,    Id::SpeakFirstString + 3, &RunSpeakString<4>},
    {M::Command,       N::Accelerator,    Id::SpeakFirstString + 4, &RunSpeakString<5>},
    {M::Command,       N::Accelerator,    Id::SpeakFirstString + 5, &RunSpeakString<6>},
    {M::Command,       N::Accelerator,    Id::JumpToKeys,    &Run<&CFinderDlg::JumpToKeys>},
    {M::Command,       N::Accelerator,    Id::JumpToIncluded, &Run<&CFinderDlg::JumpToIncluded>},
    {M::Command,       N::Accelerator,    Id::JumpToChords,  &Run<&CFinderDlg::JumpToChords>},
    {M::Command,       N::Accelerator,    Id::JumpToScales,  &Run<&CFinderDlg::JumpToScales>},
    {M::Command,       N::Accelerator,    Id::JumpToTuning,  &Run<&CFinderDlg::JumpToTuning>},
    {M::Command,       N::Accelerator,    Id::JumpToChart,   &Run<&CFinderDlg::JumpToChart>},
};

// Taken from the array itself, so the count follows when a row is added or removed.
int CFinderDlg::EventTableSize()
{
    return int(std::size(EventTable));
}

// Returns whether a row took the event; with no match nothing is run and the event is left as it
// came.
bool CFinderDlg::OnEvent(Event &event)
{
    // The first match wins, so a second row for the same message, code and control would not be
    // reached.
    for (const EventEntry &entry : EventTable) {
        if (entry.message != event.message)
            continue;
        // For other messages the row's code and id are mere fillers and are not compared: the
        // CtlColor row answers for whichever control the event names.
        const bool fromControl = entry.message == M::Command || entry.message == M::Notify;
        if (fromControl && (entry.code != event.code || entry.controlId != event.controlId))
            continue;
        entry.run(*this, event);
        return true;
    }
    return false;
}
