#pragma once
// The real local back end, pofo-server, for scenario tests: started on a free loopback port
// with its own data folder, stopped with SIGTERM (killed if it lingers) at the end.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

struct LocalServer {
    pid_t pid = -1;
    int out = -1;
    int port = 0;
    std::string scheme = "http";

    // `files` (relative path → content) are written into DIR/www/ first; the server then
    // serves them instead of its default files.
    // `extraArgs` go to pofo-server as they are (--tls-cert/--tls-key make it https).
    bool Start(const std::string& dataDir, const std::map<std::string, std::string>& files = {},
               const std::vector<std::string>& extraArgs = {});
    // Exit code after SIGTERM, or -1 when it did not stop within 10 s (then killed).
    int Stop();
    ~LocalServer();

    // The game's --set arguments that point every online address at this server.
    std::string SetArgs() const;
};
