#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

class GameObject;

// A game-specific picture of the streaming assets shown on a panel's image: the consent, privacy and splash
// pictures all load the same way.
class StreamingPicture {
public:
    // The folder, "/", the "GameId" prefix and the name; as a file:// address off Android.
    static std::string path(const std::string& fileName);
    // Reads the picture and gives `target`'s image a sprite of it, then calls `loaded`. A missing or broken
    // picture is logged and leaves the target as it was.
    static Routine load(std::string path, Ref<GameObject> target, std::function<void()> loaded = {});
};
