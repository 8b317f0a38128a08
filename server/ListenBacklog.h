#pragma once
// cpp-httplib (Debian's shared build) listens with a backlog of 5, so a burst of clients
// overflows the accept queue and some connections stall or fail. This finds the process's
// listening socket on `port` and listens again with a deep queue (Linux allows raising it).
namespace pofo_server {

// True when a listening socket on the port was found and its backlog raised.
bool RaiseListenBacklog(int port, int backlog = 512);

}  // namespace pofo_server
