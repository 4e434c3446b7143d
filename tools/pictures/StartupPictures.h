#pragma once
#include "tools/pictures/Picture.h"

#include <string>
#include <vector>

// The pictures the start-up and consent screens show: their texts are pictures, drawn here.
class StartupPictures {
public:
    struct Entry {
        std::string fileName;  // without the game id prefix
        Picture picture;
    };
    static std::vector<Entry> all();
    // The window's icon: a bike on the amber of the splash.
    static Picture icon();

private:
    static Picture disclaimer();
    static Picture consent(bool ticked);
    static Picture privacy();
    static Picture withdraw();
    static Picture splash();
};
