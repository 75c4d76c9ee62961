// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology sees of the controls: buttons whose press or
// toggle is a click, up-down controls as spin buttons that step like their
// arrows, a drop-down list whose items can be chosen, and edit boxes whose
// line is read whole. Every action is
// the user's, reported as a click or a key would be, and refused where the
// user could not act. Installed once; every dialog does it when it is made.
void InstallControlAccessibility();
