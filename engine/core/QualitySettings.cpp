/*
 * Keeps the three quality values in one static struct behind static accessors, with setters that
 * clamp out-of-range input instead of rejecting it and a callback registered with ClassState that
 * puts the defaults back.
 */
#include "engine/core/QualitySettings.h"

#include "engine/core/ClassState.h"

#include <algorithm>

namespace {

struct QualityState {
    int level = 3;
    int vSync = 1;
    int antiAliasing = 2;
};

QualityState& state() {
    static QualityState s;
    return s;
}

const ClassState::Registrar reset{[] { state() = {}; }};

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return levels;
}

int QualitySettings::qualityLevel() { return state().level; }
void QualitySettings::setQualityLevel(int level) {
    // The level indexes names(), so with six names 9 becomes 5 and -1 becomes 0.
    state().level = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}
int QualitySettings::vSyncCount() { return state().vSync; }
void QualitySettings::setVSyncCount(int count) { state().vSync = std::clamp(count, 0, 4); }
int QualitySettings::antiAliasing() { return state().antiAliasing; }
// Negative counts become 0; there is no upper limit.
void QualitySettings::setAntiAliasing(int samples) { state().antiAliasing = std::max(0, samples); }
