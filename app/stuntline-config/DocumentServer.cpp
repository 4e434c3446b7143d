#include "app/stuntline-config/DocumentServer.h"

// The packaged cpp-httplib library is built with TLS support, and its layout depends on this.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void logRequest(const httplib::Request& request, const httplib::Response& response) {
    std::printf("%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
    std::fflush(stdout);
}

}  // namespace

bool DocumentServer::run(std::string& error) const {
    if (!std::filesystem::is_directory(folder_)) {
        error = "not a folder: " + folder_;
        return false;
    }
    // The stop signals are taken by one waiting thread, never by the server's threads.
    const sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    httplib::Server server;
    // Without the library's SO_REUSEPORT: a second server on a busy port would share it silently, and each
    // request would go to either one.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_mount_point("/", folder_);
    server.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
        std::string error;
        if (const auto now = clock_.now(error)) {
            response.set_content(*now, "text/plain");
            return;
        }
        std::fprintf(stderr, "stuntline-config: %s\n", error.c_str());
        response.status = 503;
    });
    server.set_logger(logRequest);
    const int port = port_ == 0 ? server.bind_to_any_port("127.0.0.1") : port_;
    if (port < 0 || (port_ != 0 && !server.bind_to_port("127.0.0.1", port_))) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port_);
        return false;
    }
    std::printf("serving %s at http://127.0.0.1:%d/\n", folder_.c_str(), port);
    std::fflush(stdout);
    std::thread waiter([&server, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        server.stop();
    });
    server.listen_after_bind();
    // Wakes the waiter if the server stopped by itself.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return true;
}
