#include "platform/sdl/display_loss.h"

#include <X11/Xlib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Written before any handler can run, so that the handlers only write it.
char gLine[256];
size_t gLineLength = 0;

struct sigaction gPreviousSegv {};
struct sigaction gPreviousBus {};

// Enough for the descriptors the game has open.
constexpr int kDescriptorsSearched = 4096;
constexpr char kXSocketPrefix[] = "/tmp/.X11-unix/X";
constexpr int kXFirstPort = 6000;  // TCP displays: 6000 + the display number
constexpr int kXPorts = 100;

[[noreturn]] void EndForLostDisplay()
{
    ssize_t written = write(STDERR_FILENO, gLine, gLineLength);
    (void)written;
    _exit(kDisplayLostExitCode);
}

int OnXlibIoError(Display*)
{
    // What exit() would have left of the files open for writing (stdout, a
    // recording in progress), without the destructors.
    std::fflush(nullptr);
    EndForLostDisplay();
}

// A socket to an X server: its local socket (by path or in the abstract
// name space) or the server's TCP port.
bool ToAnXServer(int fd)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return false;
    if (peer.ss_family == AF_UNIX) {
        const char* path = reinterpret_cast<const sockaddr_un&>(peer).sun_path;
        const char* name = path[0] == '\0' ? path + 1 : path;  // zeros after the name
        return std::strncmp(name, kXSocketPrefix, sizeof kXSocketPrefix - 1) == 0;
    }
    int port = peer.ss_family == AF_INET    ? ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port)
               : peer.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port)
                                            : 0;
    return port >= kXFirstPort && port < kXFirstPort + kXPorts;
}

bool HungUp(int fd)
{
    pollfd p{fd, POLLRDHUP, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

// Only calls that are safe in a signal handler.
bool AnXConnectionHungUp()
{
    for (int fd = 0; fd < kDescriptorsSearched; ++fd)
        if (ToAnXServer(fd) && HungUp(fd))
            return true;
    return false;
}

void OnFault(int signal, siginfo_t* info, void*)
{
    if (AnXConnectionHungUp())
        EndForLostDisplay();
    // Not a lost display: the previous handler (or the default action) takes
    // the same fault when the instruction runs again; a signal that was sent
    // is sent again.
    sigaction(signal, signal == SIGSEGV ? &gPreviousSegv : &gPreviousBus, nullptr);
    if (info->si_code <= 0)
        raise(signal);
}

}  // namespace

void WatchForDisplayLoss()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    const char* name = std::getenv("DISPLAY");
    int n = std::snprintf(gLine, sizeof gLine,
                          "Velmoria lost its display (%s): the connection to the X server was broken.\n",
                          name && *name ? name : "?");
    gLineLength = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof gLine - 1);
    XSetIOErrorHandler(&OnXlibIoError);
    struct sigaction fault {};
    fault.sa_sigaction = &OnFault;
    fault.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&fault.sa_mask);
    sigaction(SIGSEGV, &fault, &gPreviousSegv);
    sigaction(SIGBUS, &fault, &gPreviousBus);
}
