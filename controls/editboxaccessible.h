// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EditBox;
class QAccessibleInterface;

// An edit box as editable text for assistive technology. Its text is one
// run of attributes from the first character to the last: screen readers
// read a line by those runs, and Qt's own line edit answers each offset with
// an empty run, which cut the last character off what Orca read. A masked
// box gives its length but never its text.
QAccessibleInterface *MakeEditBoxAccessible(EditBox *edit);
