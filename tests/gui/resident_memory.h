#pragma once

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
