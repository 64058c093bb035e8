// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/modal_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace kurvalon {

namespace {

// The windows a modal window blocks now, as Qt tells each of them.
class BlockedWindows : public QObject
{
public:
    using QObject::QObject;

    bool holds(const QWidget *window) const { return windows.contains(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) {
            // Qt sends the event to the window and passes it on to every widget inside.
            auto *window = qobject_cast<QWidget *>(watched);
            if (window && window->isWindow()) {
                if (type == QEvent::WindowBlocked) {
                    windows.insert(window);
                    connect(window, &QObject::destroyed, this, &BlockedWindows::forget,
                            Qt::UniqueConnection);
                } else {
                    windows.remove(window);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void forget(QObject *window) { windows.remove(window); }

    QSet<const QObject *> windows;
};

// The application's record of blocked windows, found by its name: it has no meta-object of
// its own to be found by.
const QString recordName = QStringLiteral("kurvalon-blocked-windows");

BlockedWindows *blockedWindows()
{
    return qApp ? static_cast<BlockedWindows *>(
               qApp->findChild<QObject *>(recordName, Qt::FindDirectChildrenOnly))
                : nullptr;
}

// Qt's interface for a button or a field, passed through; what would act on the control is
// refused while its window is blocked.
class ModalAccessible : public QAccessibleInterface,
                        public QAccessibleActionInterface,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    ModalAccessible(QWidget *widget, QAccessibleInterface *qt)
        : widget(widget)
        , qt(qt)
        , qtId(QAccessible::uniqueId(qt))
    {
    }
    ~ModalAccessible() override { QAccessible::deleteAccessibleInterface(qtId); }
    ModalAccessible(const ModalAccessible &) = delete;
    ModalAccessible &operator=(const ModalAccessible &) = delete;

    // The interface itself.
    bool isValid() const override { return qt->isValid(); }
    QObject *object() const override { return qt->object(); }
    QWindow *window() const override { return qt->window(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return qt->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return qt->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return qt->childAt(x, y); }
    QAccessibleInterface *parent() const override { return qt->parent(); }
    QAccessibleInterface *child(int index) const override { return qt->child(index); }
    int childCount() const override { return qt->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return qt->indexOfChild(child);
    }
    QString text(QAccessible::Text kind) const override { return qt->text(kind); }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (!blocked())
            qt->setText(kind, text);
    }
    QRect rect() const override { return qt->rect(); }
    QAccessible::Role role() const override { return qt->role(); }
    QAccessible::State state() const override { return qt->state(); }
    QColor foregroundColor() const override { return qt->foregroundColor(); }
    QColor backgroundColor() const override { return qt->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        void *own = qt->interface_cast(type);
        if (!own)
            return nullptr;
        switch (type) {
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return own;
        }
    }

    // Actions.
    QStringList actionNames() const override { return qt->actionInterface()->actionNames(); }
    QString localizedActionName(const QString &name) const override
    {
        return qt->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return qt->actionInterface()->localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        if (!blocked())
            qt->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return qt->actionInterface()->keyBindingsForAction(name);
    }

    // Text, read freely; the caret and the selection move only in a window the user can reach.
    void selection(int index, int *start, int *end) const override
    {
        qtText()->selection(index, start, end);
    }
    int selectionCount() const override { return qtText()->selectionCount(); }
    void addSelection(int start, int end) override
    {
        if (!blocked())
            qtText()->addSelection(start, end);
    }
    void removeSelection(int index) override
    {
        if (!blocked())
            qtText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (!blocked())
            qtText()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return qtText()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        if (!blocked())
            qtText()->setCursorPosition(position);
    }
    QString text(int start, int end) const override { return qtText()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return qtText()->textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return qtText()->textAfterOffset(offset, boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        // Asked for the word at the end of a field's text, Qt 6.4 never returns: the word there
        // is the last one, and an empty text has none.
        const int count = characterCount();
        if (boundary == QAccessible::WordBoundary && offset >= count
            && qobject_cast<QLineEdit *>(widget)) {
            if (count == 0) {
                *start = *end = 0;
                return {};
            }
            offset = count - 1;
        }
        return qtText()->textAtOffset(offset, boundary, start, end);
    }
    int characterCount() const override { return qtText()->characterCount(); }
    QRect characterRect(int offset) const override { return qtText()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override { return qtText()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { qtText()->scrollToSubstring(start, end); }
    QString attributes(int offset, int *start, int *end) const override
    {
        const QString attributes = qtText()->attributes(offset, start, end);
        // A field's text has one style throughout: one run over all of it, where Qt 6.4 says
        // [offset, offset), which screen readers take for the end of the text.
        if (*start == *end && qobject_cast<QLineEdit *>(widget)) {
            *start = 0;
            *end = characterCount();
        }
        return attributes;
    }

    // Edits, only in a window the user can reach.
    void deleteText(int start, int end) override
    {
        if (!blocked())
            qt->editableTextInterface()->deleteText(start, end);
    }
    void insertText(int offset, const QString &text) override
    {
        if (!blocked())
            qt->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        if (!blocked())
            qt->editableTextInterface()->replaceText(start, end, text);
    }

private:
    QAccessibleTextInterface *qtText() const { return qt->textInterface(); }
    bool blocked() const { return widget && blockedByModal(*widget); }

    QPointer<QWidget> widget;
    QAccessibleInterface *qt;
    QAccessible::Id qtId;
};

// Qt's own interface is made as it would be without this factory, and Qt's cache holds it; the
// program's then takes the control's place in the cache (a second entry for one object, which
// only a debug build of Qt would assert on), and gives Qt's back when it goes.
QAccessibleInterface *modalAccessible(const QString &, QObject *object)
{
    static bool askingQt = false;
    if (askingQt || !(qobject_cast<QAbstractButton *>(object) || qobject_cast<QLineEdit *>(object)))
        return nullptr;
    askingQt = true;
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    return qt ? new ModalAccessible(static_cast<QWidget *>(object), qt) : nullptr;
}

} // namespace

void installModalAccessibility(QApplication &application)
{
    if (application.findChild<QObject *>(recordName, Qt::FindDirectChildrenOnly))
        return;
    auto *record = new BlockedWindows(&application);
    record->setObjectName(recordName);
    application.installEventFilter(record);
    QAccessible::installFactory(modalAccessible);
}

bool blockedByModal(const QWidget &widget)
{
    const BlockedWindows *blocked = blockedWindows();
    return blocked && blocked->holds(widget.window());
}

} // namespace kurvalon
