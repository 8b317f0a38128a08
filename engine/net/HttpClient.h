#pragma once
// The real transport: libcurl's multi interface, driven by Pump once per frame on the main
// thread. No threads of its own; name resolution happens inside curl. Certificates and host
// names are checked against the system CA store; redirects are followed only to https.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class HttpClient final : public HttpTransport {
public:
    // CA bundle used for every https request unless SetCaFile names another.
    static constexpr const char* kCaBundle = "/etc/ssl/certs/ca-certificates.crt";
    // The PEM file of authorities trusted from now on, in place of the system bundle (a back
    // end with a private certificate authority); empty goes back to kCaBundle.
    static void SetCaFile(std::string path);
    static const std::string& CaFile();

    HttpClient();
    // Aborts what is still running; those requests end with the error "client shut down"
    // without running their callbacks.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpCallPtr Send(HttpRequest request, HttpCallback onDone = {}) override;
    void Pump() override;
    int InFlight() const override;

    struct Transfer;  // one easy handle and its buffers

private:
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<HttpCallPtr, HttpResponse>> refused_;  // answered on the next Pump
    bool pumping_ = false;
};

}  // namespace engine
