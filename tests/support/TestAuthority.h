/*
 * Makes throwaway P-256 keys and X.509 certificates with OpenSSL and writes them as PEM files. The
 * constructor creates a key and a root certificate signed with it; issue() then makes a fresh key
 * for each server certificate and signs with either the root's key or the new one. Both paths go
 * through sign(), and smart pointers own the results.
 */
#pragma once
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

// A certificate's validity in seconds from now; a negative end makes an expired certificate.
struct CertificateValidity {
    // Starting a minute back makes a new certificate valid at once. The pair {-7200, -3600} ran
    // from two hours ago to one hour ago, so it has expired.
    long fromSeconds = -60;
    long toSeconds = 3600;
};

// A certificate authority that lives for one test: it signs server certificates for 127.0.0.1, and the game's
// web requests trust it through their settings, never by turning verification off.
class TestAuthority {
public:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

    TestAuthority()
        : key_(newKey()),
          cert_(sign(key_.get(), "Stuntline Test Authority", nullptr, key_.get(), CertificateValidity{}, true)) {}

    // A server certificate for 127.0.0.1 signed by this authority (or self-signed when `selfSigned`).
    struct Issued {
        Key key;
        Certificate cert;
    };
    Issued issue(CertificateValidity validity = {}, bool selfSigned = false) const {
        Key key = newKey();
        Certificate cert = selfSigned ? sign(key.get(), "127.0.0.1", nullptr, key.get(), validity, false)
                                      : sign(key.get(), "127.0.0.1", cert_.get(), key_.get(), validity, false);
        return {std::move(key), std::move(cert)};
    }

    // Borrowed: the pointer is valid as long as this authority lives.
    X509* certificate() const { return cert_.get(); }

    static void writeCertificate(const std::string& path, X509* cert) {
        withFile(path, [&](FILE* f) { return PEM_write_X509(f, cert); });
    }
    static void writeKey(const std::string& path, EVP_PKEY* key) {
        // With no cipher given the key is written unencrypted, so a server can load it without a
        // passphrase.
        withFile(path, [&](FILE* f) { return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
    }

private:
    static Key newKey() { return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free); }

    static void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // X509_add_ext stores a copy, so the extension made here must still be freed.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }

    static Certificate sign(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                            CertificateValidity validity, bool isAuthority) {
        // Shared by all authorities in the process, so certificates made one after another get
        // different serial numbers.
        static long serial = 1;
        Certificate cert(X509_new(), &X509_free);
        // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), validity.fromSeconds);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), validity.toSeconds);
        X509_set_pubkey(cert.get(), subjectKey);
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                                   0);
        // Without an issuer the certificate names itself, which together with its own key makes it
        // self-signed.
        X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
        if (isAuthority) {
            addExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:TRUE");
            addExtension(cert.get(), issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
        } else {
            // A client that connects to an IP address checks it against this entry, not against
            // the common name.
            addExtension(cert.get(), issuer, NID_subject_alt_name, "IP:127.0.0.1");
        }
        // Signing comes last because the signature covers every field and extension set above.
        X509_sign(cert.get(), issuerKey, EVP_sha256());
        return cert;
    }

    template <typename Write>
    static void withFile(const std::string& path, Write write) {
        FILE* f = std::fopen(path.c_str(), "w");
        const bool written = f && write(f);
        if (f) std::fclose(f);
        if (!written) throw std::runtime_error("cannot write " + path);
    }

    // Must stay declared before cert_: members are built in this order, and the root certificate
    // is signed with this key.
    Key key_;
    Certificate cert_;
};
