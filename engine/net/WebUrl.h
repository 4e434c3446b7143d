#pragma once
#include <string>

// What a request's URL means to the transfer: the URL handed to libcurl and the protocols it may use, or
// why it is refused. Addresses that come from documents or the network are http or https only; the files
// the game ships (file:// URLs and absolute paths) go through their own call, so no address from outside
// can make a request read a local file.
struct WebUrl {
    std::string transferUrl;
    const char* protocols = "";
    std::string error;  // empty when the URL is supported

    // http and https.
    static WebUrl remote(const std::string& url);
    // file:// as it is, and an absolute path made into a file:// URL.
    static WebUrl shippedFile(const std::string& url);
};
