#include "app/error_display.h"

#include "curves/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace kurvalon {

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
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(applicationTitle),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, owner.window());
    // The message quotes what was typed: it must never be read as markup.
    box.setTextFormat(Qt::PlainText);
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
    } catch (const std::exception &error) {
        showError(owner, error.what());
    }
}

} // namespace kurvalon
