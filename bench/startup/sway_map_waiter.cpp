// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// Starts a program and reports how long it took until sway mapped a window of it, and the
// program's peak resident memory just before it is closed: map_waiter's measure on a Wayland
// compositor, where a client cannot see another's windows, told by sway's IPC (its "window" event
// with the change "new", sent when a toplevel is mapped). The program is asked to close as a
// compositor's close does (the IPC's "kill", an xdg_toplevel close).
// Usage: sway_map_waiter SWAYSOCK HOLD_MS PROGRAM [ARGS...]
// Prints one line: "<milliseconds> <peak KiB>".
#include "bench/startup/child_process.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using startup::peakResidentKiB;
using startup::secondsSince;
using startup::waitForExit;

namespace {

constexpr char magic[] = "i3-ipc";
constexpr std::uint32_t runCommand = 0;
constexpr std::uint32_t subscribe = 2;
constexpr std::uint32_t windowEvent = 0x80000003u;

int connectTo(const char *path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path)
        return -1;
    std::strcpy(address.sun_path, path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool readAll(int fd, void *data, std::size_t size)
{
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool send(int fd, std::uint32_t type, const std::string &payload)
{
    std::string message(magic, 6);
    const auto length = static_cast<std::uint32_t>(payload.size());
    message.append(reinterpret_cast<const char *>(&length), 4);
    message.append(reinterpret_cast<const char *>(&type), 4);
    message += payload;
    return write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
}

struct Message
{
    std::uint32_t type = 0;
    std::string payload;
};

std::optional<Message> receive(int fd)
{
    char header[14];
    if (!readAll(fd, header, sizeof header) || std::memcmp(header, magic, 6) != 0)
        return std::nullopt;
    std::uint32_t length = 0;
    Message message;
    std::memcpy(&length, header + 6, 4);
    std::memcpy(&message.type, header + 10, 4);
    message.payload.resize(length);
    if (!readAll(fd, message.payload.data(), length))
        return std::nullopt;
    return message;
}

// The text of a JSON string member's first occurrence, as sway writes it ("name": "value").
std::string member(const std::string &json, const std::string &name)
{
    const std::size_t key = json.find("\"" + name + "\":");
    if (key == std::string::npos)
        return {};
    const std::size_t open = json.find('"', key + name.size() + 3);
    const std::size_t close = open == std::string::npos ? open : json.find('"', open + 1);
    return close == std::string::npos ? std::string() : json.substr(open + 1, close - open - 1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SWAYSOCK HOLD_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int holdMs = std::atoi(argv[2]);
    const int events = connectTo(argv[1]);
    const int commands = connectTo(argv[1]);
    if (events < 0 || commands < 0) {
        std::fprintf(stderr, "cannot reach sway's IPC at %s\n", argv[1]);
        return 2;
    }
    if (!send(events, subscribe, "[\"window\"]") || !receive(events)) {
        std::fprintf(stderr, "sway refused the subscription\n");
        return 2;
    }

    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::perror("exec");
        _exit(127);
    }

    double seconds = 0;
    bool mapped = false;
    const std::string ownPid = "\"pid\": " + std::to_string(pid);
    pollfd readable {events, POLLIN, 0};
    while (!mapped && secondsSince(start) < 20) {
        if (poll(&readable, 1, 100) <= 0) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before its window was mapped\n", argv[3]);
                return 1;
            }
            continue;
        }
        const std::optional<Message> message = receive(events);
        if (!message)
            break;
        if (message->type == windowEvent && member(message->payload, "change") == "new"
            && message->payload.find(ownPid) != std::string::npos) {
            seconds = secondsSince(start);
            mapped = true;
        }
    }
    if (!mapped) {
        std::fprintf(stderr, "no window of %s was mapped within 20 s\n", argv[3]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    // Let the first paint happen, so that its memory counts.
    usleep(static_cast<useconds_t>(holdMs) * 1000U);
    const long peak = peakResidentKiB(pid);
    send(commands, runCommand, "[pid=" + std::to_string(pid) + "] kill");
    (void)receive(commands);
    if (!waitForExit(pid, 5000)) {
        std::fprintf(stderr, "%s did not end on a close request\n", argv[3]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::printf("%.3f %ld\n", seconds * 1000.0, peak);
    return 0;
}
