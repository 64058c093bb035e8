// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

class QApplication;
class QWidget;

namespace kurvalon {

// Modal for assistive technology too. While a modal box is open, mouse and keys cannot reach the
// windows it blocks, but an AT-SPI client (a screen reader, voice control, switch access) can:
// it runs a button's "press" or writes a field's text through the control's accessible interface,
// which Qt serves whatever blocks the window. So every button and field gets an accessible
// interface of the program's own that passes everything to Qt's and refuses what would act on a
// blocked window: its actions (press, focus, toggle), setting its text or value, and every edit
// and move of the caret or selection. What it reads stays readable, as a blocked window can be
// read on the screen.
//
// The fields' interface also mends two faults of Qt 6.4's line edit: it reports the text
// attributes as one run over the whole text, where Qt's reports an empty run at every offset, by
// which Orca 43 cut the text it read of the field by its last character; and asked for the word
// at the end of the text, which Qt's never answers (the program stopped answering), it gives the
// last word.
//
// A window is blocked from Qt's WindowBlocked event to its WindowUnblocked event, as Qt decides
// for mouse and keys. Installing twice adds nothing.
void installModalAccessibility(QApplication &application);

// Whether a modal window blocks the window that holds the widget.
bool blockedByModal(const QWidget &widget);

} // namespace kurvalon
