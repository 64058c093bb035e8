// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

class MinimizedTogether;
class TForm1;
class TForm2;
class TForm3;
class UrlOpener;
class WindowSwitch;

// The program's three windows, alive for the whole run: created in the order Form1 (main),
// Form2 (drawing), Form3 (About), all hidden. Commands reach the others through it. All three
// are top-level windows of the application, none transient for another, so that they stack
// freely; the main window's task-list entry is the program's one, and F6 moves between the main
// and the drawing window.
class WindowSet
{
public:
    explicit WindowSet(UrlOpener &opener);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    TForm1 &form1() const { return *mainWindow; }
    TForm2 &form2() const { return *drawingWindow; }
    TForm3 &form3() const { return *aboutWindow; }

private:
    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TForm2> drawingWindow;
    std::unique_ptr<TForm3> aboutWindow;
    std::unique_ptr<MinimizedTogether> minimizedTogether;
    std::unique_ptr<WindowSwitch> windowSwitch;
};
