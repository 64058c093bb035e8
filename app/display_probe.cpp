#include "app/display_probe.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kurvalon {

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
