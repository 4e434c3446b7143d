/*
 * Owns a libcurl multi handle: add attaches a transfer, perform drives the attached ones, and
 * nextEnded hands out finished ones one by one. A finished transfer stays attached until remove is
 * called.
 */
#include "engine/net/CurlMulti.h"

namespace {

// Once per process and never undone: TLS libraries cannot be set up again after a clean-up.
void initialiseCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

}  // namespace

CurlMulti::CurlMulti() {
    initialiseCurlOnce();
    handle_ = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    if (handle_) curl_multi_cleanup(handle_);
}

// Also false when either handle could not be created.
bool CurlMulti::add(CURL* transfer) {
    return handle_ && transfer && curl_multi_add_handle(handle_, transfer) == CURLM_OK;
}

void CurlMulti::remove(CURL* transfer) { curl_multi_remove_handle(handle_, transfer); }

void CurlMulti::perform() {
    int running = 0;
    curl_multi_perform(handle_, &running);
}

void CurlMulti::poll(int milliseconds) { curl_multi_poll(handle_, nullptr, 0, milliseconds, nullptr); }

bool CurlMulti::nextEnded(Ended& ended) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(handle_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out because the message does not survive the removal of its transfer.
        ended = {message->easy_handle, message->data.result};
        return true;
    }
    return false;
}
