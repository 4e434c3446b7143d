#pragma once
#include "engine/core/Scenes.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class AdCallRecorder;
class MenuRideLog;
class RideLog;

// What a run did, as the --report JSON object: the scenes visited, the rides, the ads shown, the preferences
// at exit, the analytics events sent, the errors logged.
class RunReport {
public:
    RunReport(Scenes& scenes, const RideLog& rides);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    nlohmann::json toJson() const;
    // "-" writes to stdout. False with a message when the file cannot be written.
    bool write(const std::string& target, std::string& error) const;
    const std::vector<nlohmann::json>& scenesVisited() const { return scenes_; }
    // The rides of "scene1" join the framework rides.
    void setMenuRides(const MenuRideLog* menuRides) { menuRides_ = menuRides; }
    // The sandbox networks' record of the ads that reached the screen.
    void setAds(const AdCallRecorder* ads) { ads_ = ads; }
    // Why the run gave up, as "failure"; none when empty.
    void setFailure(std::string failure) { failure_ = std::move(failure); }

private:
    void onSceneLoaded(Scene& scene, LoadSceneMode mode);

    Scenes& source_;
    const RideLog& rides_;
    const MenuRideLog* menuRides_ = nullptr;
    const AdCallRecorder* ads_ = nullptr;
    std::vector<nlohmann::json> scenes_;
    std::string failure_;
};
