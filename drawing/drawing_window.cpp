// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "drawing/drawing_window.h"

#include "drawing/device_pixels.h"
#include "drawing/reading_overlay.h"
#include "drawing/reading_point.h"
#include "drawing/reading_sound.h"
#include "drawing/x11_hints.h"
#include "placement/frame_place.h"
#include "placement/window_manager_answer.h"
#include "reading/spoken_words.h"
#include "ui_drawing_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

#include <chrono>

namespace {

// A plain top-level window, transient for no other: a window manager keeps a transient window
// above the window it belongs to, and the drawing window, full-screen or maximized, would then
// shut the main window out of the user's reach. On Wayland, likewise, a toplevel with no parent.
// The frame of a main window: caption, system menu, minimize, maximize and close boxes.
constexpr Qt::WindowFlags drawingWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// How long a plot waits for the window manager's answer at most: far longer than a window manager
// takes (milliseconds), short enough that a stopped one does not hold up the program noticeably.
constexpr std::chrono::milliseconds answerBudget {250};

// How long after a plot a size of the window system's own choosing still belongs to the plot:
// a compositor configures within milliseconds, seconds on a loaded machine.
constexpr qint64 choiceMs = 3000;

} // namespace

class TForm2::Host final : public kurvalon::PictureHost
{
public:
    explicit Host(TForm2 &window)
        : window(window)
    {
    }

    QSize clientSize() const override
    {
        if (window.asked)
            return window.asked->size();
        return window.answeredSize.value_or(window.size());
    }
    qreal deviceRatio() const override { return window.devicePixelRatioF(); }
    QColor buttonFace() const override
    {
        // One colour group, so an image filled while inactive does not show two shades later.
        return window.palette().color(QPalette::Active, window.backgroundRole());
    }
    void resizeClient(QSize size) override
    {
        if (window.presetsHeld())
            return;
        window.asked = QRect(framePosition(), size);
        if (!window.inPreset)
            window.sendGeometry();
    }
    QPoint framePosition() const override
    {
        return window.asked ? window.asked->topLeft() : window.place->position();
    }
    void placeFrame(QPoint corner) override
    {
        if (window.presetsHeld())
            return;
        window.asked = QRect(corner, clientSize());
        if (!window.inPreset)
            window.sendGeometry();
    }
    void beginGeometry() override { window.inPreset = true; }
    void endGeometry() override
    {
        window.inPreset = false;
        if (window.presetsHeld())
            return;
        // A preset's place is a designed one, on the main window's monitor.
        if (window.asked)
            window.asked->moveTopLeft(window.place->opening(window.asked->topLeft()));
        window.sendGeometry();
        window.awaitWindowManager();
    }
    void bringToFront() override
    {
        window.sendGeometry();
        // A minimized window is restored, or the plot drawn next would stay out of sight.
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        const bool mapping = !window.isVisible();
        if (mapping)
            window.answer->beforeRequest();
        window.show();
        window.raise();
        if (mapping) {
            // The window manager may give the window another size than asked for when it maps it.
            window.answer->mappingAsked();
            window.awaitWindowManager();
        }
        // Activated once the command is done (activateAfterPlot): a screen reader speaks the
        // window's description on its activation, and by then it tells the new picture. A
        // picture drawn again for the window's own size is no command of the user's.
        window.activationDue = !window.keepingSize;
        if (window.activationDue)
            emit window.shownByPlot();
    }
    void paintLater(const QRect &area) override { window.update(area); }
    void describe(const kurvalon::DrawingRecord &shown) override { window.describe(shown); }

private:
    TForm2 &window;
};

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, drawingWindowFlags)
    , host(std::make_unique<Host>(*this))
    , drawing(*host)
    , place(new FramePlace(*this))
    , overlay(new ReadingOverlay(*this, drawing))
    , readingPoint(new ReadingPoint(*this, *overlay))
    , readingSound(new ReadingSound(*this, *readingPoint))
    , answer(std::make_unique<WindowManagerAnswer>(*this))
{
    Ui::TForm2 ui;
    ui.setupUi(this);
    // The platform's copy key (Ctrl+C) and the context menu's one entry are the same action. The
    // menu writes the key beside the entry as Qt writes every key, "Strg+C" with Qt's German.
    ui.copyPicture->setShortcuts(QKeySequence::Copy);
    connect(ui.copyPicture, &QAction::triggered, this, [this] { drawing.copyToClipboard(); });
    // The keys in lines, the key back to the main window last.
    setToolTip(QString::fromStdString(kurvalon::keysTooltip()) + QLatin1Char('\n')
               + property("switchKeyHint").toString());
    setBackgroundRole(QPalette::Button);
    // paintEvent covers every pixel from the picture, so Qt need neither fill nor repaint what
    // stays.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_QuitOnClose, false);
    drawing.restartEmpty();
}

TForm2::~TForm2() = default;

void TForm2::opensBeside(const QWidget &mainWindow)
{
    place->opensBeside(mainWindow);
}

bool TForm2::showNormalState()
{
    // The presets give the size and place of the normal state: a window that the user maximized
    // (or a window manager made full-screen) leaves that state first, and keeps its minimized
    // flag, which showing clears.
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowFullScreen;
    const bool leaving = (windowState() & sized) != 0;
    if (leaving)
        setWindowState(windowState() & ~sized);
    place->forgetWindowState(leaving);
    return leaving;
}

void TForm2::sendGeometry()
{
    if (!asked)
        return;
    const QRect wanted = *asked;
    asked.reset();
    const bool leaving = showNormalState();
    const QRect fit = place->fitted(wanted.topLeft(), wanted.size());
    const QSize before = size();
    answeredSize.reset();
    answer->beforeRequest();
    place->place(fit.topLeft(), fit.size());
    // Qt asks for the client area's place rounded to logical pixels; at a fractional scale the
    // frame's corner follows exactly, in the X server's pixels.
    if (place->frameKnown())
        kurvalon::x11::placeFrameExactly(*this, fit.topLeft(), fit.size());
    if (isVisible())
        answer->sizeAsked(fit.size(), before, leaving);
}

void TForm2::awaitWindowManager()
{
    // Qt hears of the size given with its own events, after the command.
    answeredSize = answer->wait(answerBudget);
    if (answeredSize == size())
        answeredSize.reset();
    drawing.adoptClientSize();
}

void TForm2::keepSizeDuring(const std::function<void()> &redraw)
{
    keepingSize = true;
    struct Restore
    {
        bool &flag;
        ~Restore() { flag = false; }
    } restore {keepingSize};
    redraw();
    drawnFor = size();
}

void TForm2::activateAfterPlot()
{
    // The end of a plot command: what it drew was drawn for this size.
    drawnFor = drawing.size();
    sinceDrawn.start();
    if (!activationDue)
        return;
    activationDue = false;
    if (isVisible())
        activateWindow();
}

void TForm2::describe(const kurvalon::DrawingRecord &shown)
{
    // What the picture shows, then the keys, so that a screen reader names them before the first
    // key, and the key back to the main window (app/window_switch.h). Qt announces every call as
    // a change (DescriptionChanged), so only a new text is set.
    const QString text = QString::fromStdString(shown.text() + ". " + kurvalon::keysSentence())
        + QStringLiteral(". ") + property("switchKeyHint").toString();
    if (text != accessibleDescription())
        setAccessibleDescription(text);
    readingPoint->restart(shown.reading());
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &image = drawing.image();
    // The source rectangle in device pixels, drawn at the image's own ratio: 1:1 on the screen.
    for (const QRect &area : event->region())
        painter.drawImage(QPointF(area.topLeft()), image,
                          kurvalon::devicepixels::rect(area, image.devicePixelRatio()));
    // Only where the image could not take the client size (an allocation that failed).
    for (const QRect &area : event->region() - QRegion(QRect(QPoint(0, 0), drawing.size())))
        painter.fillRect(area, drawing.background());
    // The reading point over the picture, never into it.
    overlay->paint(painter);
    // Qt has now painted all that the picture asked for.
    drawing.painted();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window system's word on the size: Qt has it now.
    if (event->spontaneous())
        answeredSize.reset();
    drawing.adoptClientSize();
    // A size the window system chose soon after a plot gets the plot drawn again for it, once
    // the events of the moment are handled: on Wayland, where no answer can be waited for, a tile
    // or a configure that follows the first; on X11 a window manager's answer that came after the
    // plot's wait, or a second configure that shrank what it had granted. On Wayland the next
    // presets keep that size, as a tiling compositor sends no new configure for a size the client
    // merely asks for, and shows a smaller picture in the tile's corner; an X11 window manager
    // answers every request, so there the presets ask as before. The user resizing the window
    // later keeps the picture.
    if (event->spontaneous() && !keepingSize && !inPreset && isVisible() && drawnFor
        && size() != *drawnFor && sinceDrawn.isValid() && sinceDrawn.elapsed() < choiceMs
        && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0
        && !choiceAnnounced) {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            compositorChooses = true;
        choiceAnnounced = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                choiceAnnounced = false;
                if (drawnFor && size() != *drawnFor)
                    emit clientSizeChosen();
            },
            Qt::QueuedConnection);
    }
}

bool TForm2::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The screen's own density changed: the picture follows the new device pixel ratio.
    if (event->type() == QEvent::DevicePixelRatioChange)
        drawing.adoptClientSize();
#endif
    return handled;
}

void TForm2::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // Sent before the window is mapped, at every showing: the window manager drops these
        // hints when the window is hidden.
        kurvalon::x11::skipTaskListBeforeMapping(*this);
        kurvalon::x11::setExposedAreaColour(*this, drawing.background());
        // Once the mapping is under way, asked again of the window manager, in case its late
        // answer to the last hiding erased what was just set.
        QMetaObject::invokeMethod(
            this, [this] { kurvalon::x11::askToSkipTaskList(*this); }, Qt::QueuedConnection);
    }
    QWidget::showEvent(event);
    // Moved to a screen of another density: the picture follows the new device pixel ratio. The
    // window handle exists from the first showing on (a new one, should Qt make another).
    if (QWindow *handle = windowHandle(); handle && handle != watchedHandle) {
        watchedHandle = handle;
        connect(handle, &QWindow::screenChanged, this, [this] { drawing.adoptClientSize(); });
    }
    // Shown after being hidden, by whatever path: it starts empty, and its next preset asks for
    // its size again. A restore from minimized or a desktop switch comes as a spontaneous event
    // and keeps the plot.
    if (!event->spontaneous()) {
        compositorChooses = false;
        drawing.restartEmpty();
    }
}
