#pragma once
#include <cstddef>
#include <string>

// Limits every web request obeys; a request keeps the settings it started with.
struct WebRequestSettings {
    // A time-out of 0 or less waits without limit.
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    std::size_t maxBodyBytes = 16u * 1024u * 1024u;
    int maxRedirects = 5;
    // A PEM file of the certificate authorities to trust instead of the system's; empty trusts the system's.
    std::string trustedAuthorities;
};
