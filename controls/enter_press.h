// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

class QPushButton;

// Lets Return or the keypad's Enter, without Shift, Ctrl or Alt, press the button while it has the
// keyboard focus, as Space does: outside a dialog, Qt's buttons leave Enter unanswered. The key
// is taken from the button before it sees it; chords and other keys pass on. The filter is a child
// of the button and lives as long as it.
void pressOnEnter(QPushButton &button);
