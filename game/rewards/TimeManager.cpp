/*
 * Fetches a "date/time" body from a web address and keeps its two halves as text. Start makes one
 * request by itself; startAsk makes a further one and returns a ticket that counts as ended once
 * that request is over. Each answer passes through a check that replaces the date and time
 * together or not at all.
 */
#include "game/rewards/TimeManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/net/WebRequest.h"
#include "game/rewards/TimeSpan.h"

#include <charconv>
#include <vector>

namespace {

const ClassState::Registrar reset{[] {
    TimeManager::sharedInstance = nullptr;
    TimeManager::defaultAddress = TimeManager::shippedAddress;
}};

// Empty pieces are kept: "a//b" cut at '/' gives "a", "" and "b", and an empty text gives one
// empty piece. Callers can therefore rely on the count of parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Joins the parts as text, so "2026-01-05" gives 20260105. The numbers sort like the dates only
// when month and day are zero-padded.
std::optional<int> dateNumber(const std::string& date) {
    const auto parts = split(date, '-');
    if (parts.size() != 3) return std::nullopt;
    std::string joined;
    for (const auto& part : parts) {
        if (part.empty()) return std::nullopt;
        joined += part;
    }
    int value = 0;
    auto [end, error] = std::from_chars(joined.data(), joined.data() + joined.size(), value);
    // from_chars stops at the first character it cannot read, so the end test refuses a date such
    // as "2026-12-2x". A number too large for int comes back as an error.
    if (error != std::errc() || end != joined.data() + joined.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

void TimeManager::reflect(Reflect<TimeManager>& r) {
    r.field("_url", &TimeManager::_url)
        .field("_timeData", &TimeManager::_timeData)
        .field("_currentDate", &TimeManager::_currentDate)
        .field("_currentTime", &TimeManager::_currentTime);
}

void TimeManager::Awake() {
    if (!sharedInstance)
        sharedInstance = this;
    else if (sharedInstance.get() != this)
        Object::destroy(&gameObject());
    Object::dontDestroyOnLoad(&gameObject());
    // An address set on the component wins over the default. This must be settled before Start
    // sends the first request.
    if (_url.empty()) _url = defaultAddress;
}

void TimeManager::Start() {
    Debug::log("TimeManager script is Ready.");
    startCoroutine(getTime());
}

Routine TimeManager::getTime() {
    Debug::log("connecting to php");
    auto request = WebRequest::get(_url);
    co_await request;
    if (!request->error().empty()) {
        Debug::log("Error");
    } else {
        Debug::log("got the php information");
        take(request->text());
    }
}

int TimeManager::startAsk() {
    const int ticket = ++lastTicket_;
    // The ticket is entered before the coroutine starts; in the other order, a request that ended
    // at once would erase nothing and leave the ticket pending for good.
    pending_.insert(ticket);
    startCoroutine(askFor(ticket));
    return ticket;
}

Routine TimeManager::askFor(int ticket) {
    // getTime also returns normally after a failed request, so the ticket is released either way.
    // An ended ask does not mean that a new time arrived.
    co_await getTime();
    pending_.erase(ticket);
}

// Only a body in the service's form replaces what the last good answer gave.
void TimeManager::take(const std::string& body) {
    // The raw body is kept even when it is refused below.
    _timeData = body;
    const auto parts = split(body, '/');
    if (parts.size() != 2 || !dateNumber(parts[0]) || !TimeSpan::parse(parts[1])) {
        Debug::logWarning("TimeManager: the time service answered \"" + body.substr(0, 64) +
                          "\", not a date/time; the last server time stays");
        return;
    }
    Debug::log("The date is : " + parts[0]);
    Debug::log("The time is : " + parts[1]);
    _currentDate = parts[0];
    _currentTime = parts[1];
}

std::optional<int> TimeManager::getCurrentDateNow() const { return dateNumber(_currentDate); }

STUNTLINE_COMPONENT(TimeManager);
