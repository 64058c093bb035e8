// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/long_text_paint.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace kurvalon {

namespace {

// The margins Qt's line edit keeps between its contents rectangle and the text.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

// A start that does not split a surrogate pair.
qsizetype characterStart(const QString &text, qsizetype position)
{
    // Both ends of the slice pass through here. A low surrogate at position means its high half is
    // just before, so stepping back one takes the whole pair in at the start and leaves it out at
    // the end. Positions 0 and text.size() cannot split a pair and stay as they are.
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate())
        --position;
    return position;
}

void paintSlice(QLineEdit &field, const QString &text)
{
    QPainter painter(&field);
    QStyle *style = field.style();
    QStyleOptionFrame panel;
    panel.initFrom(&field);
    panel.rect = field.rect();
    panel.lineWidth
        = field.hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &field) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (field.isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &field);

    QRect room
        = style->subElementRect(QStyle::SE_LineEditContents, &panel, &field)
              .marginsRemoved(field.textMargins())
              .adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
    painter.setClipRect(room);

    // No character is narrower than a pixel, so the room's width in characters on either side of
    // the caret covers whatever the field can show.
    const qsizetype span = std::max(room.width(), 1) + 1;
    const qsizetype caret = field.cursorPosition();
    const bool caretAtRight = caret > span;
    // With a room 200 pixels wide, span is 201. A caret at the end of 150,000 characters gives the
    // slice 149,799 to 150,000; a caret at 50 gives 0 to 251.
    const qsizetype start = characterStart(text, caretAtRight ? caret - span : 0);
    const qsizetype end = characterStart(text, std::min(text.size(), caret + span));
    QTextLayout layout(text.mid(start, end - start), field.font(), &field);
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    // The line gets no width, so nothing wraps and the whole slice stays on one line.
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;

    const qsizetype sliceCaret = caret - start;
    const qreal caretX = line.cursorToX(static_cast<int>(sliceCaret));
    const int caretWidth = style->pixelMetric(QStyle::PM_TextCursorWidth, &panel, &field);
    // Far into the text, the caret's right edge meets the room's: with room.right() 202, a caret 1
    // wide and caretX 1500, x is -1298 and the caret lands on pixel 202. The clip set above cuts
    // off what lies left of the room.
    const qreal x = caretAtRight ? room.right() + 1 - caretWidth - caretX : room.left();
    const qreal y = room.top() + (room.height() - line.height()) / 2;

    QList<QTextLayout::FormatRange> selections;
    if (field.hasSelectedText()) {
        // Selection positions count from the start of the whole text, the layout's from the slice.
        // With everything selected and the slice 149,799 to 150,000, this gives 0 to 201; a
        // selection wholly outside the slice leaves from >= to and is not drawn.
        const qsizetype from = std::max<qsizetype>(field.selectionStart() - start, 0);
        const qsizetype to = std::min<qsizetype>(field.selectionEnd() - start, end - start);
        if (from < to) {
            QTextLayout::FormatRange selected;
            selected.start = static_cast<int>(from);
            selected.length = static_cast<int>(to - from);
            selected.format.setBackground(field.palette().brush(QPalette::Highlight));
            selected.format.setForeground(field.palette().brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    painter.setPen(field.palette().color(QPalette::Text));
    layout.draw(&painter, QPointF(x, y), selections);
    if (field.hasFocus() && !field.isReadOnly()) {
        // A steady caret: Qt's blinking one lives in the private line control.
        layout.drawCursor(&painter, QPointF(x, y), static_cast<int>(sliceCaret), caretWidth);
    }
}

class LongTextPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The cast holds because paintLongTextsBriefly, which takes a QLineEdit, is the one place
        // that installs this filter.
        auto *field = static_cast<QLineEdit *>(watched);
        const QString text = field->displayText();
        // At 99,999 characters Qt still paints; from 100,000 on, returning true below keeps the
        // event from the field's own paint handler, which would lay out the whole text.
        if (text.size() < longTextLength)
            return false;
        paintSlice(*field, text);
        return true;
    }
};

} // namespace

void paintLongTextsBriefly(QLineEdit &field)
{
    // The field is the filter's parent and deletes it.
    field.installEventFilter(new LongTextPaint(&field));
}

} // namespace kurvalon
