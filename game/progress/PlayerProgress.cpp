/*
 * Reads and writes saved values straight through PlayerPrefs and keeps no copy here, so progress
 * and purchases are judged on the stored number.
 */
#include "game/progress/PlayerProgress.h"

#include "engine/core/PlayerPrefs.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int lastLevelThatOpensAnother = 9;
}  // namespace

int PlayerProgress::IntKey::get() const { return PlayerPrefs::getInt(name, absent); }
void PlayerProgress::IntKey::set(int value) const { PlayerPrefs::setInt(name, value); }

void PlayerProgress::IntKey::add(long long amount) const {
    // Summed in 64 bits first, so 2147483600 plus 500 is held to 2147483647.
    const long long sum = static_cast<long long>(get()) + amount;
    set(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

std::string PlayerProgress::StringKey::get() const { return PlayerPrefs::getString(name, absent); }
void PlayerProgress::StringKey::set(std::string_view value) const { PlayerPrefs::setString(name, value); }

bool PlayerProgress::raiseModeProgress(int mode, int level) {
    const IntKey& key = modeProgress(mode);
    // Progress only rises: with 3 stored, level 4 stores 4, while level 3 or 2 changes nothing.
    if (level > lastLevelThatOpensAnother || key.get() >= level) return false;
    key.set(level);
    return true;
}

bool PlayerProgress::purchase(const IntKey& owned, int price) {
    if (TotalCoins.get() < price) return false;
    owned.set(1);
    TotalCoins.add(-static_cast<long long>(price));
    return true;
}
