#include "drawing/drawing_window.h"

#include "curves/spoken_words.h"
#include "drawing/device_pixels.h"
#include "drawing/reading_overlay.h"
#include "drawing/reading_point.h"
#include "drawing/reading_sound.h"
#include "drawing/x11_hints.h"
#include "placement/frame_place.h"
#include "ui_drawing_window.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

namespace {

// A plain top-level window, transient for no other: a window manager keeps a transient window
// above the window it belongs to, and the drawing window, full-screen or maximized, would then
// shut the main window out of the user's reach. On Wayland, likewise, a toplevel with no parent.
// The frame of a main window: caption, system menu, minimize, maximize and close boxes.
constexpr Qt::WindowFlags drawingWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

} // namespace

class TForm2::Host final : public kurvalon::PictureHost
{
public:
    explicit Host(TForm2 &window)
        : window(window)
    {
    }

    QSize clientSize() const override { return window.size(); }
    qreal deviceRatio() const override { return window.devicePixelRatioF(); }
    QColor buttonFace() const override
    {
        // One colour group, so an image filled while inactive does not show two shades later.
        return window.palette().color(QPalette::Active, window.backgroundRole());
    }
    void resizeClient(QSize size) override
    {
        window.showNormalState();
        window.resize(size);
        // Qt asks for the client area's place with the size again, rounded as on a move.
        if (window.place->frameKnown())
            kurvalon::x11::placeFrameExactly(window, window.place->position());
    }
    QPoint framePosition() const override { return window.place->position(); }
    void placeFrame(QPoint corner) override
    {
        window.showNormalState();
        window.place->move(corner);
        // Right after a maximized state the announced frame is the maximized one: Qt's move,
        // with the frame of the normal state, is the nearest there.
        if (window.place->frameKnown())
            kurvalon::x11::placeFrameExactly(window, corner);
    }
    void bringToFront() override
    {
        // A minimized window is restored, or the plot drawn next would stay out of sight.
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        // Activated once the command is done (activateAfterPlot): a screen reader speaks the
        // window's description on its activation, and by then it tells the new picture.
        window.activationDue = true;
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
{
    Ui::TForm2 ui;
    ui.setupUi(this);
    // The platform's copy key (Ctrl+C) and the context menu's one entry are the same action. The
    // menu writes the key beside the entry as Qt writes every key, "Strg+C" with Qt's German.
    ui.copyPicture->setShortcuts(QKeySequence::Copy);
    connect(ui.copyPicture, &QAction::triggered, this, [this] { drawing.copyToClipboard(); });
    setToolTip(QString::fromStdString(kurvalon::keysTooltip()));
    setBackgroundRole(QPalette::Button);
    // paintEvent covers every pixel from the picture, so Qt need neither fill nor repaint what
    // stays.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_QuitOnClose, false);
    drawing.restartEmpty();
}

TForm2::~TForm2() = default;

void TForm2::showNormalState()
{
    // The presets give the size and place of the normal state: a window that the user maximized
    // (or a window manager made full-screen) leaves that state first, and keeps its minimized
    // flag, which showing clears.
    const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowFullScreen;
    const bool leaving = (windowState() & sized) != 0;
    if (leaving)
        setWindowState(windowState() & ~sized);
    place->forgetWindowState(leaving);
}

void TForm2::activateAfterPlot()
{
    if (!activationDue)
        return;
    activationDue = false;
    if (isVisible())
        activateWindow();
}

void TForm2::describe(const kurvalon::DrawingRecord &shown)
{
    // Qt announces every call as a change (DescriptionChanged), so only a new text is set. The
    // keys end it, so that a screen reader names them before the first key.
    const QString text = QString::fromStdString(shown.text() + ". " + kurvalon::keysSentence());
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
    drawing.adoptClientSize();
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
    // Shown after being hidden, by whatever path: it starts empty. A restore from minimized or a
    // desktop switch comes as a spontaneous event and keeps the plot.
    if (!event->spontaneous())
        drawing.restartEmpty();
}
