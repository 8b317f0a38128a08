/*
 * Runs transfers on one curl multi handle without blocking the frame. Send checks address and
 * headers, then either adds a configured easy handle to transfers_ or queues the refusal in
 * refused_. Inside Pump, curl calls the static functions below, which fill the Transfer behind
 * their user pointer. Pump turns ended transfers into responses and runs callbacks last, so a
 * callback can send new requests without disturbing the lists being walked.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

// Held by unique_ptr so that its address stays the same while transfers_ grows or shrinks: curl
// keeps raw pointers to it and to errorBuffer.
struct HttpClient::Transfer {
    HttpCallPtr call;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    std::string statusLine;  // of the last response, for the error text of an error status
    int64_t received = 0;
    int64_t total = -1;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list, which curl does not
    // copy. An attached handle must be removed from the multi handle before this runs.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

void globalInit() {
    static std::once_flag once;
    // The initialisation is process-wide, so later clients reuse the first one's.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* asMulti(void* p) { return static_cast<CURLM*>(p); }

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

// curl delivers a body in pieces, hence the append. Returning any other count than the one
// received would make curl abort the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    t->response.body.append(data, size * count);
    return size * count;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (after a redirect or a 100 Continue): forget the earlier one.
        t->response.headers.clear();
        t->response.body.clear();
        t->statusLine = trim(line);
        return size * count;
    }
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->response.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    return size * count;
}

// Stores the counts in the Transfer; Pump copies them to the call. The length is asked from curl
// because that gives -1 when unknown, where the callback's own total argument gives 0. A nonzero
// return could abort the transfer.
int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    curl_off_t length = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    t->received = int64_t(downloaded);
    t->total = int64_t(length);
    return 0;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Empty when the headers can be sent as they are.
std::string checkHeaders(const HttpHeaders& headers) {
    // A line break would end the header early and turn the rest into another header line; a colon
    // in the name would move the split between name and value. The error text quotes the name but
    // leaves out the value.
    for (const auto& [name, value] : headers) {
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value) ||
            name.find(':') != std::string::npos)
            return "invalid request header \"" + name + "\"";
    }
    return {};
}

}  // namespace

namespace {
// Send reads this for each request, so a change applies to requests sent afterwards; curl has
// copied the path for those already running.
std::string& caFile() {
    static std::string file = HttpClient::kCaBundle;
    return file;
}
}  // namespace

void HttpClient::SetCaFile(std::string path) { caFile() = path.empty() ? std::string(kCaBundle) : std::move(path); }
const std::string& HttpClient::CaFile() { return caFile(); }

HttpClient::HttpClient() {
    globalInit();
    multi_ = curl_multi_init();
}

// Each easy handle leaves the multi handle before its Transfer frees it, and the multi handle goes
// last. Calls still held by requesters become done, so a routine polling IsDone does not wait
// forever.
HttpClient::~HttpClient() {
    for (auto& t : transfers_) {
        curl_multi_remove_handle(asMulti(multi_), t->easy);
        Abandon(*t->call, "client shut down");
    }
    transfers_.clear();
    for (auto& [call, response] : refused_) Abandon(*call, "client shut down");
    refused_.clear();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
}

int HttpClient::InFlight() const { return int(transfers_.size() + refused_.size()); }

HttpCallPtr HttpClient::Send(HttpRequest request, HttpCallback onDone) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(onDone));
    const HttpRequest& req = call->Request();

    // Queued instead of finished here, so the caller gets its call back before the callback can
    // run. The response has status 0 and the reason as its error.
    auto refuse = [&](std::string why) {
        Log::Warning("HTTP " + std::string(MethodName(req.method)) + " not sent: " + why);
        HttpResponse r;
        r.error = std::move(why);
        refused_.emplace_back(call, std::move(r));
        return call;
    };
    if (std::string why = CheckUrl(req.url); !why.empty()) return refuse(why);
    if (std::string why = checkHeaders(req.headers); !why.empty()) return refuse(why + " for " + req.url);
    if (!multi_) return refuse("curl multi handle unavailable");

    auto t = std::make_unique<Transfer>();
    t->call = call;
    t->easy = curl_easy_init();
    if (!t->easy) return refuse("curl easy handle unavailable");
    CURL* e = t->easy;

    curl_easy_setopt(e, CURLOPT_URL, req.url.c_str());
    // Lets Pump find the Transfer again from the easy handle in curl's completion message.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could otherwise lead a loopback http request to a plain http host elsewhere.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_CAINFO, CaFile().c_str());
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl require that the certificate matches the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // The local back end must never be reached through a proxy from the environment.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Pofo");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // curl calls the progress function only when this is switched to 0.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    // 2.5 seconds becomes 2500 ms. A limit of 0.0004 would be cut to 0, which means no limit to
    // curl, so the smallest value passed is 1.
    if (req.timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, long(req.timeoutSeconds * 1000.0)));

    switch (req.method) {
        case HttpMethod::Get: break;
        case HttpMethod::Head: curl_easy_setopt(e, CURLOPT_NOBODY, 1L); break;
        case HttpMethod::Post:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The call owns the request, so the body outlives the transfer.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(req.body.size()));
            // With the size given explicitly, a body containing zero bytes is sent whole.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, req.body.data());
            // Bodies past 1 KiB would otherwise wait for a 100 Continue many servers never send.
            t->headers = curl_slist_append(t->headers, "Expect:");
            break;
    }
    for (const auto& [name, value] : req.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
    }
    // curl keeps this pointer, so the list stays in the Transfer until the easy handle is cleaned
    // up.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK) return refuse("curl refused the transfer");
    transfers_.push_back(std::move(t));
    return call;
}

void HttpClient::Pump() {
    if (pumping_) return;
    pumping_ = true;
    std::vector<std::pair<HttpCallPtr, HttpResponse>> finished;
    // Takes the refusals made so far. One made by a callback further down lands in the emptied
    // list and waits for the next Pump.
    finished.swap(refused_);

    CURLM* multi = asMulti(multi_);
    // Cancelled transfers go before curl does any work, so no more data is moved for them. The
    // handle is detached first because erasing the Transfer frees it.
    std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) {
        if (!t->call->Cancelled()) return false;
        curl_multi_remove_handle(multi, t->easy);
        return true;
    });

    if (multi && !transfers_.empty()) {
        int running = 0;
        // Does whatever is possible now without waiting for the network; the rest continues on
        // later Pumps.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& p) { return p.get() == t; });
            if (it == transfers_.end()) continue;

            HttpResponse response = std::move(t->response);
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = int(status);
            // Copied while the message is still valid: removing the handle below invalidates it.
            CURLcode code = msg->data.result;
            // A failed transfer takes curl's detailed text, or the general one for its code if the
            // buffer is empty. A completed 404 keeps its headers and body but reports its status
            // line, such as "HTTP/1.1 404 Not Found". Anything else below 400 is a success with no
            // error text.
            if (code != CURLE_OK) {
                response.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
            } else if (status >= 400) {
                response.error = t->statusLine.empty() ? "HTTP " + std::to_string(status) : t->statusLine;
            } else {
                response.ok = true;
            }
            SetProgress(*t->call, t->received, t->total);
            curl_multi_remove_handle(multi, t->easy);
            // The list shares ownership of the call, which therefore outlives the Transfer erased
            // next.
            finished.emplace_back(t->call, std::move(response));
            transfers_.erase(it);
        }
        for (auto& t : transfers_) SetProgress(*t->call, t->received, t->total);
    }

    // Both lists are settled by now, and InFlight no longer counts these calls. If one callback
    // cancels a later call in this loop, Finish skips that one.
    for (auto& [call, response] : finished) Finish(*call, std::move(response));
    pumping_ = false;
}

}  // namespace engine
