/*
 * Walks the process's open descriptors through /proc/self/fd and calls listen again on each
 * listening socket bound to the port.
 */
#include "server/ListenBacklog.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <string>

namespace pofo_server {

bool RaiseListenBacklog(int port, int backlog) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return false;
    bool raised = false;
    while (dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        // atoi turns "." and ".." into 0, so this skips them along with the standard streams and
        // the directory's own descriptor.
        if (fd <= 2 || fd == dirfd(fds)) continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_storage addr{};
        socklen_t length = sizeof addr;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) continue;
        // Stays -1 for other address families, such as Unix sockets, which then match no real
        // port.
        int bound = -1;
        if (addr.ss_family == AF_INET) bound = ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
        if (addr.ss_family == AF_INET6) bound = ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
        if (bound == port && ::listen(fd, backlog) == 0) raised = true;
    }
    closedir(fds);
    return raised;
}

}  // namespace pofo_server
