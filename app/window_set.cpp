#include "app/window_set.h"

#include "about/about_window.h"
#include "app/main_window.h"
#include "curves/drawing_window.h"

WindowSet::WindowSet(UrlOpener &opener)
    : mainWindow(std::make_unique<TForm1>())
{
    drawingWindow = new TForm2(mainWindow.get());
    aboutWindow = std::make_unique<TForm3>(*mainWindow, opener);
}

WindowSet::~WindowSet() = default;
