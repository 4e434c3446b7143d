#pragma once
// The packaged cpp-httplib library is built with TLS support, and its Request layout depends on this.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// An HTTP(S) server on 127.0.0.1 and a free port, answering from its own threads for the life of a test.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http")
        : server_(std::move(server)), scheme_(std::move(scheme)) {
        // The server logs a response once its last byte is written: the signal that it was sent.
        server_->set_logger([this](const httplib::Request&, const httplib::Response&) {
            const std::lock_guard lock(sentMutex_);
            ++sent_;
            sentChanged_.notify_all();
        });
    }
    ~LoopbackServer() {
        stopping_ = true;
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Add every route before start().
    httplib::Server& routes() { return *server_; }

    void start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only takes effect on a running server.
        for (int i = 0; i < 2000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::string url(const std::string& path) const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path; }

    // Waits until `count` responses have been sent in all; false when `timeout` passes first.
    bool waitUntilSent(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(sentMutex_);
        return sentChanged_.wait_for(lock, timeout, [&] { return sent_ >= count; });
    }

    // Holds a handler up for `milliseconds`, cut short when the server stops so no test waits on it.
    void pause(int milliseconds) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::mutex sentMutex_;
    std::condition_variable sentChanged_;
    int sent_ = 0;
};
