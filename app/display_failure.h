// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace kurvalon {

// Where start-up hands Qt the X11 platform without asking the X server first, Qt's own connection
// tells whether it answers. While a guard lives (the construction of the application object),
// Qt's messages are held back. Where Qt cannot connect to the X server (its warning "could not
// connect to display", then its fatal error that no platform plugin could be initialized), line
// goes to stderr in their place and the program ends with exit code 1: no abort, no core dump.
// Otherwise the messages go on to the handler installed before, in their order, when the guard
// ends; a fatal error of any other cause stays Qt's own.
class XConnectionFailure
{
public:
    explicit XConnectionFailure(std::string line);
    ~XConnectionFailure();
    XConnectionFailure(const XConnectionFailure &) = delete;
    XConnectionFailure &operator=(const XConnectionFailure &) = delete;
};

} // namespace kurvalon
