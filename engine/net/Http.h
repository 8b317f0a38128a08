#pragma once
// The game's door to HTTP: one process-wide transport, the curl client unless a test installs
// a fake. The main loop calls Pump once per frame; every callback runs there.
#include <memory>
#include <string>

#include "engine/net/HttpTransport.h"

namespace engine {

class Http {
public:
    // The current transport; creates the curl client on first use.
    static HttpTransport& Transport();
    // Installs `transport` (a FakeHttp in tests); nullptr goes back to a fresh curl client on
    // next use. Requests of the replaced transport are dropped with it.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);

    static HttpCallPtr Send(HttpRequest request, HttpCallback onDone = {});
    static HttpCallPtr Get(std::string url, double timeoutSeconds = 0, HttpCallback onDone = {});
    static HttpCallPtr Head(std::string url, double timeoutSeconds = 0, HttpCallback onDone = {});
    static HttpCallPtr Post(std::string url, std::string body, HttpHeaders headers,
                            double timeoutSeconds = 0, HttpCallback onDone = {});

    // Authorities trusted for https from now on (a PEM file); empty: the system's.
    static void SetCaFile(std::string path);

    static void Pump();
    // Requests not yet completed; the automation's "settle" runs frames until this is 0.
    static int InFlight();
};

}  // namespace engine
