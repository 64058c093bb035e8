#pragma once

#include <string>

namespace kurvalon {

// Whether a Wayland compositor accepts a connection on the socket that waylandDisplay names (as
// WAYLAND_DISPLAY does): a name in runtimeDirectory (XDG_RUNTIME_DIR), or an absolute path.
// Without a runtime directory a name leads nowhere, as for Wayland's own client library.
bool waylandCompositorAnswers(const std::string &waylandDisplay,
                              const std::string &runtimeDirectory);

} // namespace kurvalon
