/*
 * Decides which URLs a request may use, before libcurl sees them. remote accepts web schemes and
 * shippedFile accepts local files; each returns either a URL with its allowed protocols or an
 * error, which WebRequests::start checks first.
 */
#include "engine/net/WebUrl.h"

#include <algorithm>
#include <cctype>

namespace {

bool isSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

// The scheme in lower case, or empty when the URL does not start with one.
std::string schemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string scheme = url.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), isSchemeChar)) return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool isUnreservedOrSlash(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

// libcurl decodes the path of a file:// URL, so every other byte is escaped.
std::string fileUrlFor(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned, so that bytes above 0x7F index the hex table correctly: a space (0x20) becomes
    // %20.
    for (unsigned char c : path) {
        if (isUnreservedOrSlash(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0x0F];
        }
    }
    return url;
}

}  // namespace

WebUrl WebUrl::remote(const std::string& url) {
    // Checked before the scheme only to give a path a clearer error.
    if (!url.empty() && url.front() == '/') return {{}, "", "Unsupported URL: a local path"};
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return {{}, "", "Malformed URL: no scheme"};
    if (scheme != "http" && scheme != "https") return {{}, "", "Unsupported URL scheme: " + scheme};
    return {url, "http,https", {}};
}

WebUrl WebUrl::shippedFile(const std::string& url) {
    if (!url.empty() && url.front() == '/') return {fileUrlFor(url), "file", {}};
    const std::string scheme = schemeOf(url);
    if (scheme != "file") return {{}, "", "Not a shipped file: " + url};
    return {url, "file", {}};
}
