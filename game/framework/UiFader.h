#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

class Graphic;

// Fades UI graphics to an opacity over real time, so a paused game still fades. Run it as a routine of
// the component that owns the graphics; stop that routine before fading the same graphics again.
class UiFader {
public:
    static Routine fade(std::vector<Ref<Graphic>> graphics, float alpha, float seconds);
    static void setAlpha(const std::vector<Ref<Graphic>>& graphics, float alpha);
};
