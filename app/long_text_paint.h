// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QLineEdit;

namespace kurvalon {

// From how many characters on a field paints only the part of its text it can show. Qt 6.4's
// line edit lays out and shapes its whole text again at every paint, the caret's blinks included:
// about 0.09 s a paint for a million characters, 0.9 s for ten million, so a huge paste left the
// program unanswering at every repaint. Below this a paint of Qt's own takes a few milliseconds.
constexpr qsizetype longTextLength = 100'000;

// Paints field itself while its text is longTextLength characters or more: its panel as the style
// draws it, the characters around the caret that fit in it (the end of the text after a paste),
// the selection and the caret. The text, the caret, the selection, editing and accessibility stay
// Qt's; only the picture of so long a text is made from a slice of it.
void paintLongTextsBriefly(QLineEdit &field);

} // namespace kurvalon
