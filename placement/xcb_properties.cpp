// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "placement/xcb_properties.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace kurvalon::placement {

namespace {

// Reads atoms and 32-bit window properties over whichever X connection the caller passes in. A
// property is read in two steps, askProperty sending the request and propertyItems blocking for
// its reply, so callers can send many requests before reading any; the second propertyItems does
// both at once. Owned frees replies, which xcb allocates with malloc. Failed requests show up as
// XCB_ATOM_NONE or an empty vector.
template<typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

xcb_connection_t *qtXcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The connection stays Qt's: callers must not disconnect it.
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t xcbAtom(xcb_connection_t *xcb, const char *name, bool onlyIfExists)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(xcb,
                              xcb_intern_atom(xcb, onlyIfExists ? 1 : 0,
                                              static_cast<std::uint16_t>(qstrlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
}

xcb_get_property_cookie_t askProperty(xcb_connection_t *xcb, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, std::uint32_t count)
{
    // The first 0 leaves the property in place after reading, the second starts at its beginning;
    // the protocol counts length in 32-bit units, so count passes unchanged.
    return xcb_get_property(xcb, 0, window, name, type, 0, count);
}

std::vector<std::uint32_t> propertyItems(xcb_connection_t *xcb, xcb_get_property_cookie_t cookie,
                                         xcb_atom_t type)
{
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(xcb, cookie, nullptr),
                                                &std::free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 48 make 12 items. They are copied, as values points into the reply
    // that is freed on return.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> propertyItems(xcb_connection_t *xcb, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, std::uint32_t count)
{
    return propertyItems(xcb, askProperty(xcb, window, name, type, count), type);
}

} // namespace kurvalon::placement
