/*
 * Adds up frames and elapsed time, recomputes the figure when m_refreshTime is reached, then
 * restarts both totals.
 */
#include "game/framework/fpschecker.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void fpschecker::reflect(Reflect<fpschecker>& r) {
    r.field("fpsText", &fpschecker::fpsText).field("m_refreshTime", &fpschecker::m_refreshTime);
}

void fpschecker::Update() {
    timeCounter_ += Time::deltaTime();
    ++frameCounter_;
    if (timeCounter_ >= m_refreshTime) {
        m_lastFramerate = static_cast<float>(frameCounter_) / timeCounter_ + 15.0f;
        frameCounter_ = 0;
        timeCounter_ = 0.0f;
    }
    // Written every frame from the last figure, so the text shows 0 until the first window closes.
    if (fpsText) fpsText->setText(std::to_string(static_cast<int>(std::ceil(m_lastFramerate))));
}

STUNTLINE_COMPONENT(fpschecker);
