#pragma once
#include "engine/core/MonoBehaviour.h"

// The panel main menu. Its class-level fields are the selection it hands to the menu ride scene; they live
// for the process and are never stored.
class GameMenuManager : public MonoBehaviour {
public:
    static inline int levelNum = 0;     // 1-based level of the mode's grid
    static inline int bikenum = 0;      // 0-based bike carousel position
    static inline int modeNum = 0;      // 1 or 2
    static inline int player = 0;       // 1 male, 2 female
    static inline int maleriders = 0;   // male outfit 1 to 4
    static inline int femaleriders = 0; // female outfit 1 to 3
    static inline bool next = false;    // the ride was left with "next": open straight on the main panel

    static void reflect(Reflect<GameMenuManager>& r);
};
