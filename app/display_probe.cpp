#include "app/display_probe.h"

#include <xcb/xcb.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kurvalon {

XServerProbe::XServerProbe(const std::string &display)
    : connection(xcb_connect(display.c_str(), nullptr))
    , answered(xcb_connection_has_error(connection) == 0)
{
}

XServerProbe::~XServerProbe()
{
    // Also a connection that failed is freed this way.
    xcb_disconnect(connection);
}

bool waylandCompositorAnswers(const std::string &waylandDisplay,
                              const std::string &runtimeDirectory)
{
    if (waylandDisplay.empty())
        return false;
    std::string path;
    if (waylandDisplay.front() == '/')
        path = waylandDisplay;
    else if (!runtimeDirectory.empty())
        path = runtimeDirectory + "/" + waylandDisplay;
    else
        return false;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected
        = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

} // namespace kurvalon
