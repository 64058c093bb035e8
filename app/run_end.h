// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

namespace kurvalon {

// Ends the process with code when the application's event loop has ended. On Wayland the process
// ends here, without the teardown of the application object: Qt 6.4's Wayland platform can hang
// there for good when the machine is busy (its event thread quits while it holds a prepared read
// of the connection, its frame thread waits in wl_display_read_events for that read, and the
// teardown waits for the frame thread), so the program would live on without a window. Output
// is flushed first; there is nothing else to save. Elsewhere it returns and the teardown runs.
void endWithoutWaylandTeardown(int code);

} // namespace kurvalon
