#pragma once
#include <string>

// What a request's URL means to the transfer: the URL handed to libcurl, or why it is refused.
// http, https and file:// pass as they are; an absolute path becomes a file:// URL.
struct WebUrl {
    std::string transferUrl;
    std::string error;  // empty when the URL is supported

    static WebUrl resolve(const std::string& url);
};
