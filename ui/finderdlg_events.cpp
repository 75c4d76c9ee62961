// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's event table: the only way user actions reach the code.
// Changes the program makes to its own controls raise no notifications, so
// no operation is ever entered again from inside another.
#include "ui/finderdlg.h"

#include "res/resourceids.h"

#include <iterator>

struct CFinderDlg::EventEntry {
    Message message;
    Notification code; // Command and Notify only
    int controlId;     // Command and Notify only
    void (*run)(CFinderDlg &window, Event &event);
};

namespace {

template <void (CFinderDlg::*Operation)()>
void Run(CFinderDlg &window, Dialog::Event &)
{
    (window.*Operation)();
}

using M = Dialog::Message;
using N = Notification;

} // namespace

template <int String>
void CFinderDlg::RunTuningSpin(CFinderDlg &window, Event &event)
{
    event.result = window.OnTuningSpin(String, event.delta);
}

const CFinderDlg::EventEntry CFinderDlg::EventTable[] = {
    {M::SysCommand,    {},                0,                 [](CFinderDlg &w, Event &e) { w.OnSysCommand(e.command); }},
    {M::Paint,         {},                0,                 &Run<&CFinderDlg::PaintMinimised>},
    {M::QueryDragIcon, {},                0,                 [](CFinderDlg &w, Event &e) { e.dragIcon = w.AppIcon; }},
    {M::Command,       N::Clicked,        Id::MoreInfo,      &Run<&CFinderDlg::ShowAboutBox>},
    {M::Command,       N::Clicked,        Id::Chords,        &Run<&CFinderDlg::ApplyShowMode>},
    {M::Command,       N::Clicked,        Id::Notes,         &Run<&CFinderDlg::RebuildIncludedNotes>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 0, &RunTuningSpin<0>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 1, &RunTuningSpin<1>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 2, &RunTuningSpin<2>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 3, &RunTuningSpin<3>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 4, &RunTuningSpin<4>},
    {M::Notify,        N::DeltaPos,       Id::FirstSpin + 5, &RunTuningSpin<5>},
    {M::CtlColor,      {},                0,                 [](CFinderDlg &w, Event &e) { e.textColour = w.ColourLabel(e.control); }},
    {M::Command,       N::ListSelChange,  Id::ChordList,     &Run<&CFinderDlg::ApplyChordOrScale>},
    {M::Command,       N::ListSelChange,  Id::ScaleList,     &Run<&CFinderDlg::ApplyChordOrScale>},
    {M::Command,       N::Clicked,        Id::Scales,        &Run<&CFinderDlg::ApplyShowMode>},
    {M::Command,       N::Clicked,        Id::Numbers,       &Run<&CFinderDlg::RebuildIncludedNotes>},
    {M::Command,       N::ListSelChange,  Id::KeyList,       &Run<&CFinderDlg::RebuildIncludedNotes>},
    {M::Command,       N::ListSelChange,  Id::IncludedNotes, &Run<&CFinderDlg::RefreshChart>},
    {M::Command,       N::ComboSelChange, Id::CommonTunings, &Run<&CFinderDlg::ApplyCommonTuning>},
    {M::Command,       N::Clicked,        Id::Print,         &Run<&CFinderDlg::PrintChart>},
    {M::Command,       N::Accelerator,    Id::SpeakIncludedNotes, &Run<&CFinderDlg::SpeakIncludedNotes>},
};

int CFinderDlg::EventTableSize()
{
    return int(std::size(EventTable));
}

bool CFinderDlg::OnEvent(Event &event)
{
    for (const EventEntry &entry : EventTable) {
        if (entry.message != event.message)
            continue;
        const bool fromControl = entry.message == M::Command || entry.message == M::Notify;
        if (fromControl && (entry.code != event.code || entry.controlId != event.controlId))
            continue;
        entry.run(*this, event);
        return true;
    }
    return false;
}
