// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The kinds of control a dialog template can hold.
enum class ControlKind {
    PushButton,
    RadioButton,
    ListBox,      // single selection
    MultiListBox, // multiple selection, a click toggles one item
    DropDownList,
    UpDown,
    Label,        // static text, left-aligned and word-wrapped
    CentredLabel, // static text, centred on one line
    GroupBox,
    EditBox,
    Picture,      // a bitmap shown at its own size; text is the resource path
};

namespace ControlStyle {
enum : unsigned {
    None = 0,
    TabStop = 1u << 0,
    Group = 1u << 1,   // starts a new control group (radio buttons)
    Default = 1u << 2, // the dialog's default push button
    Sunken = 1u << 3,  // a sunken border
    Password = 1u << 4, // an edit box that shows its text masked
};
}

// One control: position and size in dialog units of the dialog's font.
struct ControlRow {
    int id; // -1 for controls the program never addresses
    ControlKind kind;
    std::string text;
    int x, y, w, h;
    unsigned style = ControlStyle::None;
    std::string accessibleName = {}; // empty: the text, or the label above
};

inline constexpr int kNoId = -1;

// A key of the dialog's accelerator table: pressed anywhere in the dialog,
// it sends the command `id`. Keys as Qt writes them ("Ctrl+I").
struct AcceleratorRow {
    std::string keys;
    int id;
};

// A whole dialog: the controls in template order, which is also the tab order.
struct DialogTemplate {
    std::string caption;
    int width = 0; // dialog units
    int height = 0;
    std::string fontFace;
    int fontPoints = 8;
    bool minimiseButton = false;
    std::vector<ControlRow> controls;
    std::vector<AcceleratorRow> accelerators = {};
};
