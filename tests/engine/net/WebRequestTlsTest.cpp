/*
 * Serves HTTPS on loopback with a certificate made on the spot, and checks that the client refuses
 * it with a network error and no body. The key is generated first, the certificate is built around
 * it and signed with it, and both go to the server before it starts. Smart pointers with OpenSSL's
 * own free functions release them.
 */
#include "engine/net/WebRequest.h"

#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// A certificate for 127.0.0.1 that no authority signed.
Certificate selfSigned(EVP_PKEY* key) {
    Certificate cert(X509_new(), &X509_free);
    // The stored version counts from zero, so 2 means X.509 v3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    // Valid from now for an hour, so the dates give no reason for the refusal.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Naming the subject as its own issuer makes this self-signed. Names, dates and key must all
    // be set before signing, because the signature covers them.
    X509_set_issuer_name(cert.get(), name);
    X509_sign(cert.get(), key, EVP_sha256());
    return cert;
}

TEST(WebRequestTls, UntrustedCertificateIsRefused) {
    const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const Certificate cert = selfSigned(key.get());
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.get(), key.get()), "https");
    server.routes().Get("/secret", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("should not be read", "text/plain");
    });
    server.start();

    TestRuntime rt;
    const auto request = WebRequest::get(server.url("/secret"));
    for (int i = 0; i < 10000 && !request->isDone(); ++i) {
        rt.stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Cannot verify the server's certificate");
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_TRUE(request->bytes().empty());
}

}  // namespace
