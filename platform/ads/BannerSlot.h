#pragma once

// Where a banner stands on screen, in pixels from the top-left corner.
struct BannerSlot {
    float x = 0;
    float y = 0;
    float width = 320;
    float height = 50;
};
