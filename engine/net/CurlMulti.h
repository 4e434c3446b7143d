#pragma once
#include <curl/curl.h>

// The libcurl multi handle: the transfers in flight share its connections and are driven without waiting.
class CurlMulti {
public:
    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    bool add(CURL* transfer);
    void remove(CURL* transfer);
    // Does the work that is ready on every transfer; never waits for the network.
    void perform();
    // Waits up to `milliseconds` for the network to have work ready on some transfer.
    void poll(int milliseconds);

    struct Ended {
        CURL* transfer = nullptr;
        CURLcode result = CURLE_OK;
    };
    // The next transfer that ended since the last call; false when there is none.
    bool nextEnded(Ended& ended);

private:
    CURLM* handle_ = nullptr;
};
