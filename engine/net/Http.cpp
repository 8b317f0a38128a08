/*
 * Static calls turn their arguments into a request, pass it to one process-wide transport and
 * leave its completion to Pump. The verb helpers all go through Send, so a transport installed by
 * a test receives their requests too. Sending creates the curl client if the slot is empty, while
 * Pump and InFlight leave it empty.
 */
#include "engine/net/Http.h"

#include <utility>

#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Being local to the function, the slot is built on first call and so is ready even for code that
// runs during static initialisation.
std::shared_ptr<HttpTransport>& current() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}

}  // namespace

HttpTransport& Http::Transport() {
    auto& t = current();
    if (!t) t = std::make_shared<HttpClient>();
    return *t;
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport) { current() = std::move(transport); }

HttpCallPtr Http::Send(HttpRequest request, HttpCallback onDone) {
    return Transport().Send(std::move(request), std::move(onDone));
}

HttpCallPtr Http::Get(std::string url, double timeoutSeconds, HttpCallback onDone) {
    return Send(HttpRequest::Get(std::move(url), timeoutSeconds), std::move(onDone));
}

HttpCallPtr Http::Head(std::string url, double timeoutSeconds, HttpCallback onDone) {
    return Send(HttpRequest::Head(std::move(url), timeoutSeconds), std::move(onDone));
}

HttpCallPtr Http::Post(std::string url, std::string body, HttpHeaders headers, double timeoutSeconds,
                       HttpCallback onDone) {
    return Send(HttpRequest::Post(std::move(url), std::move(body), std::move(headers), timeoutSeconds),
                std::move(onDone));
}

void Http::SetCaFile(std::string path) { HttpClient::SetCaFile(std::move(path)); }

void Http::Pump() {
    // A callback may install another transport; this one stays alive until its Pump returns.
    std::shared_ptr<HttpTransport> t = current();
    // A frame before the first request finds no transport and creates none.
    if (t) t->Pump();
}

int Http::InFlight() {
    auto& t = current();
    return t ? t->InFlight() : 0;
}

}  // namespace engine
