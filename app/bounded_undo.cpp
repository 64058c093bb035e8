// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/bounded_undo.h"

#include <QLineEdit>

#include <algorithm>

namespace kurvalon {

namespace {

// Counts the characters the field's edits put into its undo history. The line edit says
// textEdited for each edit, undo and redo before textChanged and selectionChanged, so at that
// moment length and selected still describe the text as it was before. An undo adds nothing to
// the history and leaves something to redo; a redo adds nothing either, but the last one is
// counted as an edit: the history goes a little early then, never late. A textChanged without
// textEdited is a text set by the program, which starts the history anew.
class UndoBound : public QObject
{
public:
    explicit UndoBound(QLineEdit &field)
        : QObject(&field)
        , field(field)
        , length(field.text().size())
        , selected(field.selectionLength())
    {
        connect(&field, &QLineEdit::textEdited, this, &UndoBound::noteEdit);
        connect(&field, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!edited)
                kept = 0;
            edited = false;
            length = text.size();
        });
        connect(&field, &QLineEdit::selectionChanged, this,
                [this] { selected = this->field.selectionLength(); });
    }

private:
    void noteEdit(const QString &text)
    {
        edited = true;
        if (field.isRedoAvailable())
            return;
        // An edit of a selection removes all of it (a paste over it, a key, Delete, Ctrl+X); one
        // without removes what the text has lost.
        const qsizetype removed
            = selected > 0 ? selected : std::max<qsizetype>(0, length - text.size());
        const qsizetype inserted = std::max<qsizetype>(0, text.size() - length + removed);
        kept += removed + inserted;
        if (kept > undoHistoryLimit && !dropQueued) {
            dropQueued = true;
            // After the edit, not inside it: the line edit is still finishing it.
            QMetaObject::invokeMethod(this, &UndoBound::dropHistory, Qt::QueuedConnection);
        }
    }

    // Setting the text drops the history (the only way a line edit offers); the rest is put back.
    void dropHistory()
    {
        const int cursor = field.cursorPosition();
        const int start = field.selectionStart();
        const int span = field.selectionLength();
        const bool modified = field.isModified();
        field.setText(field.text());
        if (span > 0 && cursor == start)
            field.setSelection(start + span, -span);
        else if (span > 0)
            field.setSelection(start, span);
        else
            field.setCursorPosition(cursor);
        field.setModified(modified);
        kept = 0;
        dropQueued = false;
    }

    QLineEdit &field;
    qsizetype length;
    qsizetype selected;
    qsizetype kept = 0;
    bool edited = false;
    bool dropQueued = false;
};

} // namespace

void boundUndoHistory(QLineEdit &field)
{
    new UndoBound(field);
}

} // namespace kurvalon
