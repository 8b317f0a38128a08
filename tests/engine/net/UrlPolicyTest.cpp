/*
 * Pins down in two tables which hosts count as loopback and which addresses may be requested:
 * https to remote hosts too, plain http only to loopback, and no other scheme.
 */
#include <gtest/gtest.h>

#include "engine/net/UrlPolicy.h"

using namespace engine;

TEST(UrlPolicy, LoopbackHosts) {
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true}, {"LocalHost", true}, {"127.0.0.1", true}, {"127.255.3.9", true},
        {"[::1]", true}, {"::1", true},
        // Shorthand and look-alike forms are refused rather than guessed at.
        {"127.1", false}, {"127.0.0.256", false}, {"127.0.0.1.5", false}, {"0127.0.0.1", false},
        {"128.0.0.1", false}, {"0.0.0.0", false}, {"127.0.0.1.example.com", false},
        {"localhost.example.com", false}, {"[::ffff:127.0.0.1]", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(UrlPolicy, HttpsAnywhereHttpOnlyOnLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/Pofo/AdData.csv", true},
        {"HTTPS://example.com/", true},
        {"http://127.0.0.1:8787/Interact/Welcome", true},
        {"http://localhost:8787/probe", true},
        {"http://[::1]:8787/probe", true},
        {"http://example.com/", false},
        {"http://user@127.0.0.1.nip.io/", false},
        {"http://127.0.0.1@example.com/", false},
        // curl reads this as 127.0.0.1 and connects there, so it is loopback indeed.
        {"http://0x7f000001/", true},
        {"http://10.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"//127.0.0.1/", false},
        {"", false},
    };
    // CheckUrl returns an empty text for an allowed address and otherwise the reason, which is
    // printed when a row fails.
    for (const Case& c : cases) EXPECT_EQ(CheckUrl(c.url).empty(), c.allowed) << c.url << ": " << CheckUrl(c.url);
}
