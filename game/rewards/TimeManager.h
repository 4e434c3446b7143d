#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <set>
#include <string>

// The one long-lived client of the time service: it keeps the last server date and time of this process, so
// waits are measured on the server's clock and never on the device's.
class TimeManager : public MonoBehaviour {
public:
    static inline Ref<TimeManager> sharedInstance;
    // Where a time manager with no address of its own asks; `stuntline-config serve` answers it on loopback.
    static inline std::string defaultAddress;
    static constexpr const char* shippedAddress = "http://127.0.0.1:8080/time";

    std::string _url;
    std::string _timeData;
    std::string _currentDate;
    std::string _currentTime;

    static void reflect(Reflect<TimeManager>& r);

    // Asks the service once; callers may start it and wait for it.
    Routine getTime();
    std::string getCurrentTimeNow() const { return _currentTime; }
    // The server date as one number ("2026-12-25" → 20261225); none before the first good answer.
    std::optional<int> getCurrentDateNow() const;
    bool hasServerTime() const { return !_currentDate.empty() && !_currentTime.empty(); }
    // Starts getTime on this manager for a caller that waits for its own answer: a ticket for askEnded.
    int startAsk();
    bool askEnded(int ticket) const { return !pending_.contains(ticket); }

protected:
    void Awake() override;
    void Start() override;

private:
    void take(const std::string& body);
    Routine askFor(int ticket);

    int lastTicket_ = 0;
    std::set<int> pending_;
};
