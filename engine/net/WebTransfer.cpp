/*
 * Runs one request on a libcurl easy handle. The constructor sets the handle up from the URL and
 * the settings; while the transfer is driven, libcurl calls receiveBody and receiveHeader, which
 * write into the request and note the status line. updateProgress can be called meanwhile, and
 * finish turns the libcurl result and the HTTP status into one outcome. The transfer shares
 * ownership of the request, so the callbacks always have somewhere to write.
 */
#include "engine/net/WebTransfer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

constexpr char bodyCapError[] = "Received more data than the body cap";

// libcurl reads 0 as "no limit", which is also what a setting of 0 or less means.
long timeoutMilliseconds(double seconds) {
    if (seconds <= 0.0) return 0;
    // At least 1 ms: 0.0004 s would round to 0 and turn a very short time-out into none.
    return std::max(1L, std::lround(seconds * 1000.0));
}

curl_off_t fileSizeLimit(size_t maxBodyBytes) {
    // A cap beyond the signed range is lowered to its maximum, as a plain cast could turn it
    // negative.
    constexpr auto largest = static_cast<size_t>(std::numeric_limits<curl_off_t>::max());
    return static_cast<curl_off_t>(std::min(maxBodyBytes, largest));
}

// libcurl passes a header line with its length, not null-terminated and with its line ending,
// which is cut off here.
std::string trimmedLine(const char* data, size_t length) {
    std::string line(data, length);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

const char* transportErrorText(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        case CURLE_FILESIZE_EXCEEDED: return bodyCapError;
        case CURLE_PEER_FAILED_VERIFICATION: return "Cannot verify the server's certificate";
        case CURLE_SSL_CONNECT_ERROR: return "Unable to complete SSL connection";
        case CURLE_FILE_COULDNT_READ_FILE: return "Cannot read file";
        case CURLE_GOT_NOTHING: return "No response from the server";
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE: return "Connection lost";
        default: return curl_easy_strerror(result);
    }
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request, const WebUrl& url, const WebRequestSettings& settings)
    : request_(std::move(request)), handle_(curl_easy_init()), maxBodyBytes_(settings.maxBodyBytes) {
    // If libcurl gave no handle, handle() stays null and CurlMulti::add refuses it, so the request
    // fails at its start.
    if (handle_) configure(url, settings);
    // Rounded the same way as the time-out given to libcurl, so WebRequests::awaitPendingWork
    // stops waiting at about the time libcurl gives up.
    if (settings.totalTimeoutSeconds > 0.0)
        deadline_ = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(timeoutMilliseconds(settings.totalTimeoutSeconds));
}

// The handle must have left the multi handle by now; WebRequests removes it before it releases a
// transfer.
WebTransfer::~WebTransfer() {
    if (handle_) curl_easy_cleanup(handle_);
}

void WebTransfer::configure(const WebUrl& url, const WebRequestSettings& settings) {
    curl_easy_setopt(handle_, CURLOPT_URL, url.transferUrl.c_str());
    // libcurl reads a file synchronously: only a shipped file may be one, so no address can stall a frame.
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, url.protocols);
    // A server must not be able to point a request at a local file.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds(settings.connectTimeoutSeconds));
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, timeoutMilliseconds(settings.totalTimeoutSeconds));
    // Refuses a declared length over the cap before any body arrives; receiveBody enforces the rest.
    curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, fileSizeLimit(settings.maxBodyBytes));
    // These are two separate checks: that the certificate chain leads to a trusted authority, and
    // that the certificate names the host asked for.
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedAuthorities.empty()) {
        curl_easy_setopt(handle_, CURLOPT_CAINFO, settings.trustedAuthorities.c_str());
        // Without this, libcurl's default certificate directory could still add authorities beside
        // the given file.
        curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
    }
    // The machine itself is never reached through a proxy.
    curl_easy_setopt(handle_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl from using signals for its time-outs, which does not work well with several
    // threads.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &WebTransfer::receiveBody);
    // The callbacks get this address back as `self`, so the object must not move while the
    // transfer runs.
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &WebTransfer::receiveHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
}

size_t WebTransfer::receiveBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    auto& body = transfer.request_->body_;
    const size_t length = size * count;
    // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, 10 more fit and 11 stop the transfer.
    if (length > transfer.maxBodyBytes_ - body.size()) {
        transfer.bodyCapExceeded_ = true;
        return 0;  // anything short of `length` makes libcurl stop the transfer
    }
    body.insert(body.end(), data, data + length);
    return length;
}

size_t WebTransfer::receiveHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const size_t length = size * count;
    // Each response of a redirect chain starts with its status line; the last one is the answer.
    if (length >= 5 && std::equal(data, data + 5, "HTTP/")) transfer.statusLine_ = trimmedLine(data, length);
    return length;
}

void WebTransfer::updateProgress() {
    curl_off_t expected = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // libcurl reports -1 for an unknown length; 0 would divide by zero. Progress keeps its last
    // value in both cases.
    if (expected <= 0) return;
    const double received = static_cast<double>(request_->body_.size());
    request_->progress_ = static_cast<float>(std::min(1.0, received / static_cast<double>(expected)));
}

void WebTransfer::finish(CURLcode result) {
    long responseCode = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &responseCode);
    // A transport failure comes first: a response cut off after a 200 is still an error, though it
    // keeps its status code. A file has no status, so its 0 counts as success.
    if (result != CURLE_OK)
        request_->failNetwork(errorText(result), responseCode);
    else if (responseCode >= 400)
        request_->failHttp(responseCode, statusLine_);
    else
        request_->succeed(responseCode);
}

std::string WebTransfer::errorText(CURLcode result) const {
    // Stopping in receiveBody reaches libcurl as a plain write error, so the flag supplies the
    // real reason.
    if (bodyCapExceeded_) return bodyCapError;
    return transportErrorText(result);
}
