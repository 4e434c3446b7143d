#pragma once
#include "tools/sounds/SoundBuffer.h"

#include <string>
#include <vector>

// The clips the game plays, each synthesised from scratch.
class SoundRecipes {
public:
    struct Clip {
        std::string name;
        SoundBuffer sound;
    };
    static std::vector<Clip> all();

    // The bike raises the pitch of this one as it speeds up; a whole number of cycles makes it loop cleanly.
    static SoundBuffer engineLoop();
    static SoundBuffer click();
    static SoundBuffer coin();
    static SoundBuffer crash();
    static SoundBuffer crowd();
    static SoundBuffer musicMenu();
    static SoundBuffer musicRide();
};
