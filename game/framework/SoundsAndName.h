#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <string>

// A sound by name, with the volume it plays at.
struct SoundsAndName {
    std::string name;
    std::shared_ptr<AudioClip> clip;
    float volume = 0.5f;

    static void reflect(Reflect<SoundsAndName>& r) {
        r.field("name", &SoundsAndName::name)
            .field("clip", &SoundsAndName::clip)
            .field("volume", &SoundsAndName::volume);
    }
};
