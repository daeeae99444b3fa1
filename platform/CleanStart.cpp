// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanStart.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// An unset variable and one set to the empty string both give an empty string, and callers treat
// both as not set.
std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Connects a stream socket to a Unix address (abstract when the path starts
// with a zero byte). 0 when it connects, else the errno of the attempt.
int tryUnix(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, so one that fills sun_path exactly is
    // rejected as too long.
    if (path.size() >= sizeof address.sun_path)
        return ENAMETOOLONG;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    // An abstract address (leading zero byte) is counted without a terminator, and a file path is
    // counted with one; for example, "/tmp/.X11-unix/X0" has 17 bytes and gives offsetof + 18.
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (path[0] ? 1 : 0));
    // The socket is closed at once, since only whether a connection can be made matters.
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

std::string becauseOf(int error)
{
    switch (error) {
    case ENOENT:
        return "not found (no server is listening there)";
    case ECONNREFUSED:
        return "connection refused";
    case EACCES:
        return "permission denied";
    default:
        return std::strerror(error);
    }
}

constexpr const char *kRefusedByServer = "refused by the X server (not authorized)";

// Why an X display that xcb could not open cannot be opened: the socket
// connection is tried again by hand, for the reason the system gives.
std::string whyNoX(const std::string &name, int xcbError)
{
    if (xcbError == XCB_CONN_CLOSED_PARSE_ERR)
        return "not a display name";
    if (xcbError == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "no such screen";
    // Only XCB_CONN_ERROR means the socket itself failed; the other codes are explained without
    // retrying.
    if (xcbError != XCB_CONN_ERROR)
        return "the X server closed the connection";

    char *hostChars = nullptr;
    int display = 0, screen = 0;
    if (!xcb_parse_display(name.c_str(), &hostChars, &display, &screen))
        return "not a display name";
    const std::string host = hostChars ? hostChars : "";
    std::free(hostChars);

    // An empty host or "unix" means the local socket, which xcb tries both as an abstract address
    // and as a file. If either connects, the server was reachable and refused the client;
    // otherwise the file's errno is reported.
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
        const int abstract = tryUnix(std::string(1, '\0') + path);
        const int file = tryUnix(path);
        if (abstract == 0 || file == 0)
            return kRefusedByServer;
        return becauseOf(file);
    }

    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    // The X display number selects TCP port 6000 + number, so "host:1" is tried on port 6001.
    const std::string port = std::to_string(6000 + display);
    const int lookup = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &addresses);
    if (lookup != 0)
        return "host " + host + " not found (" + ::gai_strerror(lookup) + ")";
    // If no address gives an attempt, the result is reported as a refused connection.
    int error = ECONNREFUSED;
    // Addresses are tried in order until one connects; otherwise the last failure's errno is kept.
    for (addrinfo *a = addresses; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        const bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        error = connected ? 0 : errno;
        ::close(fd);
        if (connected)
            break;
    }
    ::freeaddrinfo(addresses);
    return error == 0 ? kRefusedByServer : becauseOf(error);
}

// xcb writes the reason a server gives for refusing a client to standard
// error itself; it is caught here, to be told on the program's one line.
std::string connectCatchingReason(const std::string &name, int *error)
{
    int caught[2];
    const int saved = ::dup(STDERR_FILENO);
    // The write end of the pipe takes the place of standard error. Non-blocking means a message
    // longer than the pipe holds makes xcb's write fail instead of stalling the program. If the
    // pipe cannot be made, xcb writes to the real standard error.
    const bool catching = saved >= 0 && ::pipe2(caught, O_CLOEXEC | O_NONBLOCK) == 0;
    if (catching)
        ::dup2(caught[1], STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(name.c_str(), nullptr);
    *error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    std::string reason;
    if (catching) {
        ::dup2(saved, STDERR_FILENO);
        ::close(caught[1]);
        char buffer[512];
        ssize_t n;
        while ((n = ::read(caught[0], buffer, sizeof buffer)) > 0)
            reason.append(buffer, static_cast<size_t>(n));
        ::close(caught[0]);
    }
    if (saved >= 0)
        ::close(saved);
    // One line: the reason's own line breaks and trailing blanks go.
    for (char &c : reason)
        if (c == '\n' || c == '\r')
            c = ' ';
    while (!reason.empty() && reason.back() == ' ')
        reason.pop_back();
    return reason;
}

// Returns an empty string when xcb connects. xcb's own refusal message replaces the generic
// wording only when the socket was shown to be reachable.
std::string xProblem()
{
    const std::string name = env("DISPLAY");
    if (name.empty())
        return "tolmira: cannot open an X display: DISPLAY is not set";
    int error = 0;
    const std::string reason = connectCatchingReason(name, &error);
    if (error == 0)
        return {};
    std::string why = whyNoX(name, error);
    if (why == kRefusedByServer && !reason.empty())
        why = "refused by the X server (" + reason + ")";
    return "tolmira: cannot open X display \"" + name + "\": " + why;
}

std::string waylandProblem()
{
    // A compositor that started the program may have handed it its socket.
    if (!env("WAYLAND_SOCKET").empty())
        return {};
    std::string name = env("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    // A name that starts with '/' is used as the path itself. Otherwise it lies under
    // XDG_RUNTIME_DIR; for example, no WAYLAND_DISPLAY gives "$XDG_RUNTIME_DIR/wayland-0".
    std::string path = name;
    if (name[0] != '/') {
        const std::string runtime = env("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "tolmira: cannot open Wayland display \"" + name + "\": XDG_RUNTIME_DIR is not set";
        path = runtime + "/" + name;
    }
    const int error = tryUnix(path);
    if (error == 0)
        return {};
    return "tolmira: cannot open Wayland display \"" + name + "\": " + becauseOf(error);
}

} // namespace

void openMissingStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF marks a closed descriptor; an open one, or any other failure, is left alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open takes the lowest free descriptor, which is normally fd itself; dup2 covers the case
        // where it is not.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

std::string chosenPlatform()
{
    std::string platform = env("QT_QPA_PLATFORM");
    if (!platform.empty()) {
        // QT_QPA_PLATFORM may list fallbacks after ';' and options after ':'; for example,
        // "wayland:opt;xcb" gives "wayland".
        platform = platform.substr(0, platform.find(';'));
        return platform.substr(0, platform.find(':'));
    }
    const std::string desktops = env("XDG_CURRENT_DESKTOP") + env("XDG_SESSION_DESKTOP");
    const bool gnome = desktops.find("GNOME") != std::string::npos || desktops.find("gnome") != std::string::npos;
    // A Wayland session whose desktop names contain GNOME still gives "xcb".
    if (env("XDG_SESSION_TYPE") == "wayland" && !gnome)
        return "wayland";
    return "xcb";
}

std::string displayProblem(const std::string &platform)
{
    // Other platform names are not checked and count as openable.
    if (platform == "xcb")
        return xProblem();
    if (platform == "wayland")
        return waylandProblem();
    return {};
}

} // namespace platform
