#pragma once
#include <string>
#include <vector>

// The render quality switches the game sets at start-up.
class QualitySettings {
public:
    static int qualityLevel();
    static void setQualityLevel(int level);
    static const std::vector<std::string>& names();
    static int vSyncCount();
    static void setVSyncCount(int count);
    static int antiAliasing();
    static void setAntiAliasing(int samples);
};
