#pragma once

#include <string>

struct xcb_connection_t;

namespace kurvalon {

// Whether the X server that display names (as DISPLAY does) accepts a connection: the connection
// Qt's xcb platform opens, authorization included. The connection is held until the probe is
// destroyed: an X server whose last client leaves resets itself, and a connection Qt opens a
// moment later would wait for the reset or fail. So keep the probe until Qt has its own.
class XServerProbe
{
public:
    explicit XServerProbe(const std::string &display);
    ~XServerProbe();
    XServerProbe(const XServerProbe &) = delete;
    XServerProbe &operator=(const XServerProbe &) = delete;

    bool answers() const { return answered; }

private:
    xcb_connection_t *connection;
    bool answered;
};

// Whether a Wayland compositor accepts a connection on the socket that waylandDisplay names (as
// WAYLAND_DISPLAY does): a name in runtimeDirectory (XDG_RUNTIME_DIR), or an absolute path.
// Without a runtime directory a name leads nowhere, as for Wayland's own client library.
bool waylandCompositorAnswers(const std::string &waylandDisplay,
                              const std::string &runtimeDirectory);

} // namespace kurvalon
