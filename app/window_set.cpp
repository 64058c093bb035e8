#include "app/window_set.h"

#include "about/about_window.h"
#include "app/main_window.h"
#include "curves/drawing_window.h"

WindowSet::WindowSet(UrlOpener &opener)
    : mainWindow(std::make_unique<TForm1>())
{
    drawingWindow = new TForm2(mainWindow.get());
    // A window of its own, but transient for the main window: it goes and comes back with it
    // when the main window is minimized and restored, and takes no taskbar entry.
    drawingWindow->setWindowFlag(Qt::Window, true);
    aboutWindow = std::make_unique<TForm3>(*mainWindow, opener);
    mainWindow->setCompanions(*drawingWindow, *aboutWindow);
}

WindowSet::~WindowSet() = default;
