// pofo-server: the game's local back end. See ServerOptions.cpp for the flags.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "server/BackendServer.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    pofo_server::ParsedOptions parsed = pofo_server::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pofo-server: %s\n\n%s", parsed.error.c_str(), pofo_server::Usage().c_str());
        return 2;
    }
    if (parsed.help) {
        std::fputs(pofo_server::Usage().c_str(), stdout);
        return 0;
    }

    // Signals are taken by one waiting thread, so stopping never runs in a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    pofo_server::BackendServer server(parsed.options);
    std::string error;
    if (!server.Open(&error)) {
        std::fprintf(stderr, "pofo-server: %s\n", error.c_str());
        return 1;
    }
    if (std::string warning = server.PublicWarning(); !warning.empty()) {
        // Loud on purpose: on the terminal and in whatever collects the log.
        std::fprintf(stderr, "\n*** %s ***\n\n", warning.c_str());
        std::fflush(stderr);
    }
    std::printf("listening on %s:%d%s\n", parsed.options.host.c_str(), server.Port(), server.Tls() ? " (https)" : "");
    std::fflush(stdout);

    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Run();
    // Run also ends on its own (a failed accept loop): wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}
