// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a screen reader listens. What only a screen reader hears is worked
// out and told only while one does; a test that checks what is said listens
// in its place.
bool ScreenReaderListens();
void ListenInPlaceOfScreenReader(bool listening);
