// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QLineEdit;

namespace kurvalon {

// How many characters of edits a field's undo history holds at most: more than hours of typing,
// less than one pasted megabyte. Qt's line edit keeps one undo step of 16 bytes for each character
// an edit inserts or removes, so a megabyte pasted and cleared again cost about 31 MB a time.
constexpr qsizetype undoHistoryLimit = 64 * 1024;

// Bounds the undo history of field. Once the characters its edits have inserted and removed since
// the history began come to more than undoHistoryLimit, the history is dropped as soon as that
// edit is done, the edit included: Ctrl+Z then changes nothing until the next edit, and the text,
// the cursor, the selection and the modified flag stay as the edit left them. Typing and undoing
// an ordinary text are as without the bound. Qt keeps the room the history had for the next
// edits, so a field holds about as much as its largest edit took, not the sum of all.
void boundUndoHistory(QLineEdit &field);

} // namespace kurvalon
