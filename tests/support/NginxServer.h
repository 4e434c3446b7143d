#pragma once
#include "tests/support/TestAuthority.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// nginx (Debian's nginx-light) on loopback for one test, serving `root` over HTTPS three times: with a
// certificate from `authority` (trusted), with an expired one from it, and with a self-signed one. Beside the
// files it answers the fault routes every network path is tried against; the test puts garbage.bin,
// site-info.html and oversized.bin in `root()`.
class NginxServer {
public:
    NginxServer(const std::filesystem::path& folder, const TestAuthority& authority) : folder_(folder) {
        std::filesystem::create_directories(folder_ / "www");
        std::filesystem::create_directories(folder_ / "temp");
        writeSite("trusted", authority.issue());
        writeSite("expired", authority.issue({-7200, -3600}));
        writeSite("untrusted", authority.issue(CertificateValidity{}, true));
        for (Site& site : sites_) site.port = freePort();
        writeConfiguration();
        start();
    }
    ~NginxServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Files under this folder are served at their path.
    std::filesystem::path root() const { return folder_ / "www"; }
    std::string trusted(const std::string& path) const { return url(0, path); }
    std::string expired(const std::string& path) const { return url(1, path); }
    std::string untrusted(const std::string& path) const { return url(2, path); }

    // A loopback port free at the time of asking.
    static int freePort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        close(s);
        return ntohs(address.sin_port);
    }

private:
    struct Site {
        std::string name;
        std::string certificate;
        std::string key;
        int port = 0;
    };

    std::string url(std::size_t site, const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(sites_[site].port) + path;
    }

    void writeSite(const std::string& name, const TestAuthority::Issued& issued) {
        Site site{name, (folder_ / (name + ".crt")).string(), (folder_ / (name + ".key")).string()};
        TestAuthority::writeCertificate(site.certificate, issued.cert.get());
        TestAuthority::writeKey(site.key, issued.key.get());
        sites_.push_back(site);
    }

    // The fault routes, each a prefix so that a fault's address still ends in the file a path expects: a
    // status, a redirect to a scheme no request may follow, an answer that never comes, a body that starts and
    // never ends (both outlast any time-out a test sets), and three bodies put in place of any file.
    static std::string faultRoutes() {
        return R"(
    location ^~ /status/500/ { return 500; }
    location ^~ /redirect/file/ { return 302 file:///etc/passwd; }
    location ^~ /redirect/ftp/ { return 302 ftp://127.0.0.1/document; }
    location ^~ /slow/ { echo_sleep 60; echo late; }
    location ^~ /endless/ { echo "the first bytes"; echo_flush; echo_sleep 60; echo "never"; }
    location ^~ /garbage/ { try_files /garbage.bin =404; }
    location ^~ /site-info/ { try_files /site-info.html =404; }
    location ^~ /oversized/ { try_files /oversized.bin =404; }
)";
    }

    void writeConfiguration() const {
        const std::string f = folder_.string();
        std::ofstream conf(folder_ / "nginx.conf");
        conf << "load_module /usr/lib/nginx/modules/ngx_http_echo_module.so;\n"
             << "daemon off;\nmaster_process off;\npid " << f << "/nginx.pid;\nerror_log " << f << "/error.log;\n"
             << "events { worker_connections 64; }\nhttp {\n  access_log off;\n"
             << "  default_type application/octet-stream;\n";
        for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
            conf << "  " << temp << "_temp_path " << f << "/temp/" << temp << ";\n";
        for (const Site& site : sites_)
            conf << "  server {\n    listen 127.0.0.1:" << site.port << " ssl;\n    ssl_certificate "
                 << site.certificate << ";\n    ssl_certificate_key " << site.key << ";\n    root " << f << "/www;\n"
                 << faultRoutes() << "  }\n";
        conf << "}\n";
    }

    void start() {
        const std::string conf = (folder_ / "nginx.conf").string();
        const std::string prefix = folder_.string() + "/";
        const std::string errorLog = folder_.string() + "/error.log";
        std::vector<std::string> argv{"nginx", "-p", prefix, "-c", conf, "-e", errorLog};
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        for (const char* path : {"/usr/sbin/nginx", "/usr/local/sbin/nginx"})
            if (posix_spawn(&pid_, path, nullptr, nullptr, args.data(), environ) == 0) break;
        if (pid_ <= 0) throw std::runtime_error("nginx is not installed (scripts/bootstrap.sh installs it)");
        waitUntilListening();
    }

    void waitUntilListening() const {
        for (int i = 0; i < 1000; ++i) {
            if (accepts(sites_.back().port)) return;
            if (waitpid(pid_, nullptr, WNOHANG) == pid_)
                throw std::runtime_error("nginx stopped: see " + (folder_ / "error.log").string());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        throw std::runtime_error("nginx did not start listening");
    }

    static bool accepts(int port) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(s);
        return connected;
    }

    std::filesystem::path folder_;
    std::vector<Site> sites_;
    pid_t pid_ = 0;
};
