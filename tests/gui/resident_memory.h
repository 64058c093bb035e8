// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <malloc.h>

#include <fstream>
#include <optional>
#include <string>

// The process's resident memory (VmRSS) in KiB, if /proc tells it.
inline std::optional<long> residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return std::nullopt;
}

// What the process's heap holds in use, in KiB: what it has allocated and not yet freed. Unlike
// resident memory it does not count what the allocator keeps free for later.
inline long heapInUseKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}
