// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/error_display.h"

#include "app/startup.h"
#include "numbers/errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <new>

namespace kurvalon {

namespace {

// QMessageBox limits its width but not its height, and on a screen up to 1024 pixels wide it lets
// a long unbroken word make the box as wide as the screen, frame not counted. A quoted field text
// of up to 1,000 characters can do both, so this box keeps its frame within the screen's
// available area. QMessageBox sizes itself again on every layout request; the fit follows each.
class ErrorBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            fitOnScreen();
        return handled;
    }

    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        fitOnScreen();
    }

private:
    void fitOnScreen()
    {
        const QScreen *where = screen();
        if (!where)
            return;
        const QRect available = where->availableGeometry();
        const QSize frame = frameGeometry().size() - size();
        const int widest = available.width() - frame.width();
        const int tallest = available.height() - frame.height();
        if (width() > widest || height() > tallest) {
            auto heightFor = [this](int width) {
                return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : height();
            };
            // A text too tall for the screen gets the whole width, and what still does not fit
            // is cut off at the bottom.
            const int fitting = heightFor(std::min(width(), widest)) > tallest
                ? widest
                : std::min(width(), widest);
            setFixedSize(fitting, std::min(heightFor(fitting), tallest));
            // The new size needs no second layout pass, which would size the box as before.
            QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        }
        const QRect outer = frameGeometry();
        move(std::clamp(outer.x(), available.left(),
                        std::max(available.left(), available.right() + 1 - outer.width())),
             std::clamp(outer.y(), available.top(),
                        std::max(available.top(), available.bottom() + 1 - outer.height())));
    }
};

// Where the desktop puts icons on dialog buttons, each new box gives its OK button an icon of its
// own, and Qt's pixmap cache keeps the pixmap of each one painted under that icon's key until the
// cache is full (10 MB): about 1.9 KiB a box. So every box shows one shared icon, taken anew only
// when the style or the icon theme has changed. It is let go when the application ends, while Qt
// can still free it.
void shareOkIcon(QMessageBox &box)
{
    struct Shared
    {
        bool taken = false;
        QIcon icon;
        QPointer<QStyle> style;
        QString theme;
    };
    static Shared shared;
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    if (!ok)
        return;
    if (!shared.taken)
        qAddPostRoutine([] { shared = Shared {}; });
    if (!shared.taken || shared.style != ok->style() || shared.theme != QIcon::themeName())
        shared = {true, ok->icon(), ok->style(), QIcon::themeName()};
    ok->setIcon(shared.icon);
}

} // namespace

std::string withFinalPeriod(std::string_view message)
{
    std::string text(message);
    // A byte from 0x80 up belongs to a code point from U+0080 up, so the last byte decides.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E)
        text += '.';
    return text;
}

void showError(QWidget &owner, std::string_view message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();

    const std::string text = withFinalPeriod(message);
    ErrorBox box(QMessageBox::Critical, QString::fromUtf8(applicationTitle),
                 QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                 QMessageBox::Ok, owner.window());
    // The message quotes what was typed: it must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    shareOkIcon(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (previouslyActive && previouslyActive->isVisible())
        previouslyActive->activateWindow();
}

void runCommand(QWidget &owner, const std::function<void()> &command)
{
    try {
        command();
    } catch (const Error &error) {
        showError(owner, error.what());
    } catch (const std::bad_alloc &) {
        showError(owner, "Nicht genügend Arbeitsspeicher");
    } catch (...) {
        showError(owner, "Unerwarteter Fehler: der Befehl wurde abgebrochen");
    }
}

} // namespace kurvalon
