#pragma once
#include <string>

// Names of the one-shot sounds that the ride raises on the hub.
class SingleShotSounds {
public:
    static inline const std::string Click = "Click";
    static inline const std::string GameComplete = "GameComplete";
    static inline const std::string ObstacleHit = "ObstacleHit";
    static inline const std::string PlayerDeath = "PlayerDeath";
};
