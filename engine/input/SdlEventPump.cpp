/*
 * Drains SDL's event queue and rewrites the events it knows as input events appended to the
 * caller's list. poll goes through translate, which handles keys and the mouse on the spot and
 * passes fingers and controllers to their own methods; focus changes and quit go straight to
 * Application instead of the list. Between calls it remembers which finger holds which slot, the
 * open controllers and the stick state, so events must be translated in the order SDL delivers
 * them.
 */
#include "engine/input/SdlEventPump.h"

#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>

namespace {

using Kind = InputEvent::Kind;

// Works only where SDL's codes and KeyCode keep the keys in the same unbroken order: SDLK_c is 2
// past SDLK_a, so it becomes KeyCode::C.
KeyCode offset(KeyCode first, int by) { return static_cast<KeyCode>(KeyCodes::index(first) + by); }

KeyCode keyFor(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return offset(KeyCode::A, sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return offset(KeyCode::Alpha0, sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return offset(KeyCode::F1, sym - SDLK_F1);
    // Keys without a common run on both sides are paired one by one. Two SDL keys may share a
    // code: keypad Enter reads as Return, and the Android back key as Escape.
    static const std::pair<SDL_Keycode, KeyCode> others[] = {
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},           {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_ESCAPE, KeyCode::Escape},     {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},         {SDLK_DELETE, KeyCode::Delete},     {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},           {SDLK_END, KeyCode::End},           {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},   {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},        {SDLK_RALT, KeyCode::RightAlt},
    };
    const auto it = std::ranges::find(others, sym, &std::pair<SDL_Keycode, KeyCode>::first);
    return it == std::end(others) ? KeyCode::None : it->second;
}

// SDL numbers the middle button 2 and the right one 3, the other way round from KeyCode, so an
// offset would swap them. Further buttons give None, which pushKey drops.
KeyCode mouseKeyFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

// Numbered as the component engine numbers a common pad: A, B, X, Y, shoulders, back, start, sticks.
KeyCode joystickKeyFor(Uint8 button) {
    // The place in this list is the joystick number: Start is at index 7 and becomes
    // JoystickButton7. The 20 entries fill JoystickButton0 to 19, the last key codes, so a longer
    // list would run past the enum.
    static const SDL_GameControllerButton order[] = {
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_BACK,
        SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSTICK,
        SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_GUIDE,
        SDL_CONTROLLER_BUTTON_DPAD_UP,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_MISC1,
        SDL_CONTROLLER_BUTTON_PADDLE1,
        SDL_CONTROLLER_BUTTON_PADDLE2,
        SDL_CONTROLLER_BUTTON_PADDLE3,
        SDL_CONTROLLER_BUTTON_PADDLE4,
    };
    const auto it = std::ranges::find(order, static_cast<SDL_GameControllerButton>(button));
    return it == std::end(order) ? KeyCode::None : KeyCodes::joystickButton(static_cast<int>(it - std::begin(order)));
}

// An id that names no window falls back to the window under the mouse, then to the one with
// keyboard focus. The result can still be null.
SDL_Window* windowFor(Uint32 windowId) {
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) return w;
    if (SDL_Window* w = SDL_GetMouseFocus()) return w;
    return SDL_GetKeyboardFocus();
}

Vector2 windowSize(Uint32 windowId) {
    int width = 0, height = 0;
    if (SDL_Window* w = windowFor(windowId)) SDL_GetWindowSize(w, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// SDL counts rows from the top.
Vector2 fromTop(Uint32 windowId, int x, int y) {
    // Rows run from 0 to height - 1, hence the extra 1: in a window 720 high, row 0 becomes 719
    // and row 719 becomes 0.
    return {static_cast<float>(x), windowSize(windowId).y - 1.0f - static_cast<float>(y)};
}

void pushKey(KeyCode key, bool down, std::vector<InputEvent>& out) {
    if (key != KeyCode::None) out.push_back(down ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
}

}  // namespace

SdlEventPump::SdlEventPump() = default;

SdlEventPump::~SdlEventPump() {
    // Pads are closed while their subsystem still runs. An id SDL no longer knows yields null and
    // is skipped.
    for (int id : controllers_)
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(c);
    if (startedControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlEventPump::videoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

void SdlEventPump::poll(std::vector<InputEvent>& out) {
    if (!videoRunning()) return;
    // Started on the first poll with video up, and tried again at each poll until it succeeds. SDL
    // then reports the pads already plugged in as added, which is how they get opened.
    if (!startedControllers_) startedControllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, out);
}

void SdlEventPump::pollQuitOnly() {
    if (!videoRunning()) return;
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) Application::quit();
    // Nothing else is read without device events; the queue must not fill up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void SdlEventPump::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT: Application::quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                Application::setFocused(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeated key-downs; passing them on would queue several
            // presses for one.
            if (!e.key.repeat) pushKey(keyFor(e.key.keysym.sym), e.type == SDL_KEYDOWN, out);
            break;
        case SDL_MOUSEMOTION:
            out.push_back(InputEvent::mouseMove(fromTop(e.motion.windowID, e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The move goes first so that the press or release is applied with the pointer already
            // at the click.
            out.push_back(InputEvent::mouseMove(fromTop(e.button.windowID, e.button.x, e.button.y)));
            pushKey(mouseKeyFor(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: translateFinger(e, out); break;
        case SDL_CONTROLLERDEVICEADDED: controllerAdded(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(e.cdevice.which, out); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: controllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, out); break;
        case SDL_CONTROLLERAXISMOTION: controllerAxis(e.caxis.which, e.caxis.axis, e.caxis.value, out); break;
        default: break;
    }
}

void SdlEventPump::translateFinger(const SDL_Event& e, std::vector<InputEvent>& out) {
    const Vector2 size = windowSize(e.tfinger.windowID);
    // SDL gives fingers as fractions of the window from the top left, so no pixel row is
    // subtracted: y 0.25 in a window 720 high becomes 540.
    const Vector2 position{e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y};
    const int id = fingerSlot(e.tfinger.fingerId);
    const Kind kind = e.type == SDL_FINGERDOWN ? Kind::TouchDown
                      : e.type == SDL_FINGERUP ? Kind::TouchUp
                                               : Kind::TouchMove;
    out.push_back(InputEvent::touch(kind, id, position));
    if (kind == Kind::TouchUp) fingers_.erase(e.tfinger.fingerId);
}

// With slots 0 and 1 taken, lifting the first finger frees 0, and the next to land gets 0 while
// the other keeps 1.
int SdlEventPump::fingerSlot(std::int64_t finger) {
    if (const auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    int slot = 0;
    while (std::ranges::any_of(fingers_, [slot](const auto& f) { return f.second == slot; })) ++slot;
    fingers_[finger] = slot;
    return slot;
}

// SDL sends button and axis events only for pads that have been opened. The instance id is kept
// because a device index can change as pads come and go.
void SdlEventPump::controllerAdded(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (std::ranges::find(controllers_, id) == controllers_.end()) controllers_.push_back(id);
}

void SdlEventPump::controllerRemoved(int instanceId, std::vector<InputEvent>& out) {
    if (SDL_GameController* c = SDL_GameControllerFromInstanceID(instanceId)) SDL_GameControllerClose(c);
    std::erase(controllers_, instanceId);
    sticks_.remove(instanceId, out);
}

// Besides its joystick button, A taps where the pointer is, B, Back and Start are the back key, and the d-pad
// is the arrow keys.
void SdlEventPump::controllerButton(std::uint8_t button, bool down, std::vector<InputEvent>& out) {
    // One button can send two keys: Start gives JoystickButton7 and Escape, on press and on
    // release alike.
    pushKey(joystickKeyFor(button), down, out);
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: pushKey(KeyCode::Mouse0, down, out); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START: pushKey(KeyCode::Escape, down, out); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: pushKey(KeyCode::UpArrow, down, out); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pushKey(KeyCode::DownArrow, down, out); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pushKey(KeyCode::LeftArrow, down, out); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pushKey(KeyCode::RightArrow, down, out); break;
        default: break;
    }
}

void SdlEventPump::controllerAxis(int instanceId, std::uint8_t axis, std::int16_t value, std::vector<InputEvent>& out) {
    using Axis = ControllerSticks::Axis;
    static const std::pair<SDL_GameControllerAxis, Axis> axes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, Axis::LeftX},
        {SDL_CONTROLLER_AXIS_LEFTY, Axis::LeftY},
        {SDL_CONTROLLER_AXIS_RIGHTX, Axis::RightX},
        {SDL_CONTROLLER_AXIS_RIGHTY, Axis::RightY},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Axis::LeftTrigger},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Axis::RightTrigger},
    };
    const auto it = std::ranges::find(axes, static_cast<SDL_GameControllerAxis>(axis),
                                      &std::pair<SDL_GameControllerAxis, Axis>::first);
    // Full deflection of 32767 becomes 1 and 16384 about 0.5; the lowest value, -32768, lands a
    // hair below -1.
    if (it != std::end(axes)) sticks_.move(instanceId, it->second, static_cast<float>(value) / 32767.0f, out);
}
