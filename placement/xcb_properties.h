// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// What the windows read of the X server and what the window manager announces there, beside
// Qt: atoms and the 32-bit items of window properties, on Qt's own connection or on one of
// the program's own.
namespace kurvalon::placement {

// Qt's connection to the X server; null where Qt runs on another platform.
xcb_connection_t *qtXcbConnection();

// The atom of that name, XCB_ATOM_NONE where the server does not answer. With onlyIfExists, a
// name the server does not know yet is not made (and so gives XCB_ATOM_NONE).
xcb_atom_t xcbAtom(xcb_connection_t *xcb, const char *name, bool onlyIfExists = false);

// Asks for up to count 32-bit items of the window's property, to be read with propertyItems,
// so that several requests travel before the first answer is waited for.
xcb_get_property_cookie_t askProperty(xcb_connection_t *xcb, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, std::uint32_t count);

// The 32-bit items of the property asked for, as many as it has; empty where the window has
// none, or one of another type or format.
std::vector<std::uint32_t> propertyItems(xcb_connection_t *xcb, xcb_get_property_cookie_t cookie,
                                         xcb_atom_t type);
std::vector<std::uint32_t> propertyItems(xcb_connection_t *xcb, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, std::uint32_t count);

} // namespace kurvalon::placement
