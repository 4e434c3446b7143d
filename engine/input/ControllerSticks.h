#pragma once
#include "engine/input/InputEvent.h"

#include <map>
#include <utility>
#include <vector>

// A game controller's sticks and triggers as the arrow keys the rides read: the left stick (and the d-pad,
// which comes as buttons) leans and throttles, the right trigger throttles, the left trigger brakes. A
// direction presses its key past half travel and lets it go under a third, so a stick resting near the
// middle does not chatter.
class ControllerSticks {
public:
    enum class Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

    // `value` from -1 to 1 (triggers 0 to 1); the y axes count down as positive, as SDL reports them.
    void move(int controller, Axis axis, float value, std::vector<InputEvent>& out);
    // Lets go of every key a removed controller held.
    void remove(int controller, std::vector<InputEvent>& out);

private:
    static constexpr float pressAt = 0.5f;
    static constexpr float releaseAt = 0.33f;

    void press(int controller, KeyCode key, bool held, std::vector<InputEvent>& out);

    std::map<std::pair<int, KeyCode>, bool> held_;
};
