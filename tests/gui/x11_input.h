#pragma once

#include <QPoint>

#include <initializer_list>

// Input as the user's pointer and keyboard give it, through the X server (XTEST): the server
// moves its pointer and sends the key to the window that has its focus, and Qt learns of it as
// of any user input. Only where the program runs on X11; elsewhere the calls return false.
namespace x11_input {

// Moves the pointer to a point of the screen (in device-independent pixels of the primary
// screen, as QWidget::mapToGlobal gives them).
bool movePointerTo(QPoint global);

// Presses the keys in order and releases them in the opposite order: {XK_Shift_L, XK_F10} is
// Shift+F10. The keys are X key symbols (X11/keysym.h).
bool pressChord(std::initializer_list<unsigned long> keySymbols);

} // namespace x11_input
