#pragma once
#include <string>

// Names of the looping sounds: menu and level music and the engine.
class LoopSounds {
public:
    static inline const std::string MainMenuBG = "MainMenuBG";
    static inline const std::string AirportLevel = "AirportLevel";
    static inline const std::string ForestLevel = "ForestLevel";
    static inline const std::string WaterLevel = "WaterLevel";
    static inline const std::string EngineSound = "EngineSound";
};
