// The time service's answer on arbitrary bytes, through the game's own path: a loopback server answers with
// the input, the time manager fetches it, and the daily reward's readings of the date and time it keeps follow.
// A body not in the service's form leaves no server time; one that is gives a date number.
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequests.h"
#include "game/rewards/TimeManager.h"
#include "game/rewards/TimeSpan.h"

#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::string scratchFolder() {
    static const std::string folder = [] {
        std::string pattern = "/dev/shm/stuntline-fuzz-time-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

// The time service on loopback, answering every request with the current input.
class TimeService {
public:
    TimeService() {
        server_.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            response.set_content(body_, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) std::abort();
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    void answer(std::string body) {
        const std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string body_;
    int port_ = 0;
    std::thread thread_;
};

TimeService& service() {
    static auto* running = new TimeService;  // serves until the process ends
    return *running;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    service().answer(std::string(reinterpret_cast<const char*>(data), size));
    Application::Settings settings;
    settings.persistentDataPath = scratchFolder();
    Application::configure(settings);
    Debug::setConsoleEnabled(false);
    Runtime runtime;
    runtime.setHoldsClockForPendingWork(true);
    runtime.addModule(std::make_unique<WebRequests>());
    TimeManager* manager = GameObject::create("TimeManager")->addComponent<TimeManager>();
    manager->_url = service().address();
    const int ticket = manager->startAsk();
    for (int frame = 0; frame < 600 && !manager->askEnded(ticket); ++frame) runtime.step();
    if (!manager->askEnded(ticket)) std::abort();  // the loopback answers at once; a hang is a fault

    if (!manager->hasServerTime()) return 0;
    if (!manager->getCurrentDateNow()) std::abort();
    (void)TimeSpan::parse(manager->getCurrentTimeNow());
    return 0;
}
