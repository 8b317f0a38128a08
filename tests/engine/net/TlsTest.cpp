// Certificate validation stays on: a loopback https server with a self-signed certificate is
// refused, while the same server is reachable at all (plain TCP works, TLS is the obstacle).
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalServer.h"

using namespace engine;

namespace {

// Creates a throwaway RSA key and a certificate signed with that same key. It owns both and frees
// them in the destructor.
struct SelfSigned {
    SelfSigned() {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        // The version field counts from zero, so 2 means X.509 v3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago until an hour from now, which rules out the dates as the cause of
        // the rejection.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                   -1, -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate requires. Signing
        // comes last because the signature covers the fields set before it.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

TEST(HttpTls, SelfSignedCertificateIsRejected) {
    SelfSigned identity;
    ASSERT_NE(identity.key, nullptr);
    // The identity is declared first, so it is freed only after the server using it has stopped.
    nettest::LocalServer<httplib::SSLServer> local(identity.cert, identity.key);
    ASSERT_TRUE(local.server.is_valid());
    bool served = false;
    local.server.Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("should not arrive", "text/plain");
    });
    local.Start();
    ASSERT_GT(local.port, 0);

    HttpClient client;
    auto call = client.Send(HttpRequest::Get(local.Url("/secret", "https")));
    ASSERT_TRUE(nettest::PumpUntilDone(client, call, 10));
    EXPECT_FALSE(call->Response().ok);
    EXPECT_EQ(call->Response().status, 0);
    EXPECT_TRUE(call->Response().body.empty());
    // The text has to name the certificate, since a refused connection or a timeout would also
    // give status 0.
    EXPECT_NE(call->Response().error.find("certificate"), std::string::npos) << call->Response().error;
    EXPECT_FALSE(served);
}

}  // namespace
