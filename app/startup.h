#pragma once

class QApplication;

namespace kurvalon {

// The application's title: the name the desktop shows for the program, and the caption of every
// error box.
inline constexpr char applicationTitle[] = "Kurvalon";

// The application object's settings, before any window exists: the title "Kurvalon" (the name
// the desktop shows), the icon from the resources at all its sizes, the windows' accessible
// role, and no quitting when the last window is hidden, since the About window stands in for the
// hidden main window and only a close request on the main window ends the program. Call it
// before any window exists.
void setUpApplication(QApplication &application);

} // namespace kurvalon
