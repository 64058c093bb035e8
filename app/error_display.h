// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace kurvalon {

// The message as the box shows it: a "." is appended when the message is not empty and its last
// character (a UTF-8 code point) lies above "." (U+002E).
//   withFinalPeriod("Gleitkommaüberlauf") -> "Gleitkommaüberlauf."
//   withFinalPeriod("fertig!") -> "fertig!"       withFinalPeriod("") -> ""
std::string withFinalPeriod(std::string_view message);

// Shows the message (UTF-8) as plain text in an application-modal critical box with one OK
// button, captioned with the application's title ("Kurvalon"); any mouse grab is released first,
// and the window that was active is active again afterwards.
void showError(QWidget &owner, std::string_view message);

// Runs one command; an error that escapes it ends it there and goes to showError. A
// kurvalon::Error shows its own message; anything else shows a German one instead of its library
// text, which is English and names internals. The box then says
//   for std::bad_alloc (and what derives from it): "Nicht genügend Arbeitsspeicher."
//   for any other exception: "Unerwarteter Fehler: der Befehl wurde abgebrochen."
// Nothing is undone. No exception leaves this function, so every slot can run its handler
// through it.
void runCommand(QWidget &owner, const std::function<void()> &command);

} // namespace kurvalon
