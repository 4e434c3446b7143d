/*
 * Defines the ride states with fixed numbers and lists a text name for each; the list is written
 * by hand, so a new state needs an entry in both places.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The framework bike's ride state; only Alive drives the bike.
enum class PlayerStates { Idle = 0, Alive = 1, GameOver = 2, GameComplete = 3, none = 4 };

template <>
struct EnumNames<PlayerStates> {
    static std::vector<std::pair<std::string_view, PlayerStates>> all() {
        return {{"Idle", PlayerStates::Idle},
                {"Alive", PlayerStates::Alive},
                {"GameOver", PlayerStates::GameOver},
                {"GameComplete", PlayerStates::GameComplete},
                {"none", PlayerStates::none}};
    }
};
