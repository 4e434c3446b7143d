#pragma once
#include "engine/input/ControllerSticks.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

// Turns SDL's keyboard, mouse, finger and game-controller events into input events, with positions in
// pixels from the bottom left of the window. A quit request goes on to Application::quit. It reads
// events only while SDL video runs, that is while a window (or an offscreen context) exists.
class SdlEventPump {
public:
    SdlEventPump();
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    static bool videoRunning();
    // Without device events a quit request (a window closed, a signal SDL caught) is still honoured.
    static void pollQuitOnly();
    // Appends every event since the last call.
    void poll(std::vector<InputEvent>& out);

private:
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateFinger(const SDL_Event& event, std::vector<InputEvent>& out);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(int instanceId, std::vector<InputEvent>& out);
    void controllerButton(std::uint8_t button, bool down, std::vector<InputEvent>& out);
    void controllerAxis(int instanceId, std::uint8_t axis, std::int16_t value, std::vector<InputEvent>& out);
    // SDL's finger ids are large and arbitrary; touches get the lowest free small number.
    int fingerSlot(std::int64_t finger);

    std::map<std::int64_t, int> fingers_;
    std::vector<int> controllers_;
    ControllerSticks sticks_;
    bool startedControllers_ = false;
};
