#pragma once
#include "game/ads/mediation/AdCallingHelper.h"
#include "game/ads/mediation/AdsMainManagerController.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <memory>
#include <string>

// The ad objects a ride scene inherits from the start-up: the mediator and the call helper.
// Requests show as the helper's hand-over lines.
struct AdStandIns {
    explicit AdStandIns(TestRuntime& runtime) : rt(runtime) {
        rt.make("AdManager")->addComponent<AdsMainManagerController>();
        rt.make("AdCallingHelper")->addComponent<AdCallingHelper>();
    }
    // Requests of one mediator entry ("Load_Instertitial_GP_Ad" …) so far.
    int requests(const std::string& entry) const {
        const auto& lines = rt.log().lines();
        const char* placement = entry == "Load_Instertitial_Selection_Ad" ? "SELECTION"
                                : entry == "Load_Instertitial_GP_Ad"      ? "GP"
                                                                          : "EXIT";
        const std::string text =
            std::string("*************Load_Instertitial from Helper  ") + placement + "  **************";
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }

    TestRuntime& rt;
};
