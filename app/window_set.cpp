#include "app/window_set.h"

#include "about/about_window.h"
#include "app/main_window.h"
#include "drawing/drawing_window.h"

WindowSet::WindowSet(UrlOpener &opener)
    : mainWindow(std::make_unique<TForm1>())
{
    // A top-level window transient for the main window: it goes and comes back with it when the
    // main window is minimized and restored, and takes no taskbar entry of its own.
    drawingWindow = new TForm2(mainWindow.get());
    aboutWindow = std::make_unique<TForm3>(*mainWindow, opener);
    mainWindow->setCompanions(*drawingWindow, *aboutWindow);
}

WindowSet::~WindowSet() = default;
