/*
 * Decides whether a URL may be requested by splitting it with curl's parser and testing the
 * scheme, then the host. CheckUrl accepts https for any host and asks IsLoopbackHost about plain
 * http. Hosts are judged by their text without a name lookup, so a name that merely resolves to
 * this machine is refused.
 */
#include "engine/net/UrlPolicy.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace engine {
namespace {

// 127.a.b.c with four decimal parts of at most three digits, each 0..255. Shorthand forms
// ("127.1", hex, one big number) are refused rather than guessed at.
bool isLoopbackQuad(std::string_view host) {
    int parts = 0;
    size_t i = 0;
    // The end position is included so that "127.0.0.1." comes round once more, finds no digits and
    // fails.
    while (i <= host.size()) {
        size_t start = i;
        int value = 0;
        while (i < host.size() && std::isdigit(static_cast<unsigned char>(host[i]))) {
            value = value * 10 + (host[i] - '0');
            ++i;
            // Stopping at the fourth digit also keeps value at 9999 or less, so it cannot
            // overflow.
            if (i - start > 3) return false;
        }
        if (i == start || value > 255) return false;
        if (parts == 0 && value != 127) return false;
        ++parts;
        if (i == host.size()) break;
        if (host[i] != '.') return false;
        ++i;
    }
    // "127.0.1" gets here with three parts and "127.0.0.1.5" with five; both fail.
    return parts == 4;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What curl allocated must be freed by curl; these deleters do so on every early return.
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlFree {
    void operator()(char* p) const { curl_free(p); }
};

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    std::string h = lower(host);
    if (h == "localhost") return true;
    // curl's parser returns an IPv6 host in brackets; the bare form is accepted too.
    if (h == "[::1]" || h == "::1") return true;
    return isLoopbackQuad(h);
}

std::string CheckUrl(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return "out of memory parsing " + std::string(url);
    std::string text(url);
    // With no flags set, curl guesses no scheme, so "example.com/x" counts as malformed.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return "malformed URL: " + text;

    char* rawScheme = nullptr;
    char* rawHost = nullptr;
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0);
    std::unique_ptr<char, CurlFree> scheme(rawScheme);
    curl_url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0);
    std::unique_ptr<char, CurlFree> host(rawHost);
    if (!scheme) return "malformed URL: " + text;
    std::string s = lower(scheme.get());
    if (s != "https" && s != "http") return "unsupported scheme " + s + ": " + text;
    if (!host || !*host) return "malformed URL: " + text;
    if (s == "https" || IsLoopbackHost(host.get())) return {};
    return "refused plain http to non-loopback host " + std::string(host.get()) + " (use https): " + text;
}

}  // namespace engine
