#pragma once
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <string>

// The ad objects a ride scene inherits from the start-up: the mediator stand-in and the call helper.
// Requests show as the mediator's log lines.
struct AdStandIns {
    explicit AdStandIns(TestRuntime& runtime) : rt(runtime) {
        rt.make("AdManager")->addComponent<AdsMainManagerController>();
        rt.make("AdCallingHelper")->addComponent<AdCallingHelper>();
    }
    // Requests of one mediator entry ("Load_Instertitial_GP_Ad" …) so far.
    int requests(const std::string& entry) const {
        const auto& lines = rt.log().lines();
        const std::string text = "AdsMainManagerController: " + entry;
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }

    TestRuntime& rt;
};
