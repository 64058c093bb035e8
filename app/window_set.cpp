// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "app/window_set.h"

#include "about/about_window.h"
#include "app/main_window.h"
#include "app/minimized_together.h"
#include "app/window_switch.h"
#include "drawing/drawing_window.h"

// Builds the three windows, then the two helpers that work on them, and links them at last.
// Members are made in the order the class declares them and destroyed in reverse, so the helpers
// find their windows built and go before them.
WindowSet::WindowSet(UrlOpener &opener)
    : mainWindow(std::make_unique<TForm1>())
    , drawingWindow(std::make_unique<TForm2>())
    , aboutWindow(std::make_unique<TForm3>(*mainWindow, opener))
    , minimizedTogether(std::make_unique<MinimizedTogether>(*mainWindow, *drawingWindow))
    , windowSwitch(std::make_unique<WindowSwitch>(*mainWindow, *drawingWindow))
{
    mainWindow->setCompanions(*drawingWindow, *aboutWindow);
    drawingWindow->opensBeside(*mainWindow);
    QObject::connect(drawingWindow.get(), &TForm2::shownByPlot, minimizedTogether.get(),
                     &MinimizedTogether::plotShowedDrawingWindow);
}

// Defined here because unique_ptr needs the complete types to delete them.
WindowSet::~WindowSet() = default;
