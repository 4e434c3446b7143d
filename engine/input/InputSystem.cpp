/*
 * Collects input from scripts, devices and direct calls in one queue and applies it at the start
 * of each frame. beginFrame clears the per-frame flags, queues what is due, applies the queue in
 * order and then steps the key-driven axes, so queries during the frame read a settled state. The
 * queue can stop early: a release that would end a touch in the frame it began waits, along with
 * everything behind it, for the next frame. Applied events also go to the recording, with the
 * frame they took effect in.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/SdlEventPump.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = InputEvent::Kind;

struct NamedButton {
    const char* name;
    std::vector<KeyCode> keys;
};

// The component engine's default buttons.
const std::vector<NamedButton>& namedButtons() {
    static const std::vector<NamedButton> buttons = {
        {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::JoystickButton0}},
        {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1, KeyCode::JoystickButton1}},
        {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2, KeyCode::JoystickButton2}},
        {"Jump", {KeyCode::Space, KeyCode::JoystickButton3}},
        {"Submit", {KeyCode::Return, KeyCode::JoystickButton0}},
        {"Cancel", {KeyCode::Escape, KeyCode::JoystickButton1}},
    };
    return buttons;
}

// Position of a key in the held_, down_ and up_ flag arrays.
size_t slot(KeyCode key) { return static_cast<size_t>(KeyCodes::index(key)); }

// Compares by magnitude but returns the signed value, so 0.4 and -0.7 give -0.7. On a tie the
// first argument wins.
float larger(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

}  // namespace

InputSystem::InputSystem() : InputSystem(Settings{}) {}

InputSystem::InputSystem(Settings settings) : settings_(settings), acceleration_(settings.acceleration) {
    axes_.emplace_back("Horizontal", std::vector{KeyCode::LeftArrow, KeyCode::A},
                       std::vector{KeyCode::RightArrow, KeyCode::D});
    axes_.emplace_back("Vertical", std::vector{KeyCode::DownArrow, KeyCode::S},
                       std::vector{KeyCode::UpArrow, KeyCode::W});
}

InputSystem::~InputSystem() = default;

bool InputSystem::loadScript(const std::string& path) {
    InputScript script;
    std::string error;
    if (!InputScript::read(path, script, error)) {
        Debug::logError(error);
        return false;
    }
    // Reached only after the whole file parsed, so a failed load keeps the script that was there
    // before.
    script_ = std::move(script);
    return true;
}

bool InputSystem::recordTo(const std::string& path) {
    std::string error;
    if (recording_.open(path, error)) return true;
    Debug::logError(error);
    return false;
}

void InputSystem::enqueue(InputEvent event) { pending_.push_back(std::move(event)); }
void InputSystem::pressKey(KeyCode key) { enqueue(InputEvent::keyDown(key)); }
void InputSystem::releaseKey(KeyCode key) { enqueue(InputEvent::keyUp(key)); }

void InputSystem::pointerDown(Vector2 position) {
    // The position has to be queued before the press, because applyKey starts the touch at mouse_.
    pointerMove(position);
    pressKey(KeyCode::Mouse0);
}

void InputSystem::pointerMove(Vector2 position) { enqueue(InputEvent::mouseMove(position)); }

void InputSystem::pointerUp(Vector2 position) {
    pointerMove(position);
    releaseKey(KeyCode::Mouse0);
}

void InputSystem::tap(Vector2 position) {
    pointerDown(position);
    // Queued right behind the press, yet applied a frame later, since applyKey refuses a release
    // in the frame the press began.
    releaseKey(KeyCode::Mouse0);
}

void InputSystem::touch(int fingerId, TouchPhase phase, Vector2 position) {
    // Indexed by the numeric value of the phase, so the order must match TouchPhase. Phases 1 and
    // 2 both become a move.
    static constexpr Kind kinds[] = {Kind::TouchDown, Kind::TouchMove, Kind::TouchMove, Kind::TouchUp,
                                     Kind::TouchCancel};
    enqueue(InputEvent::touch(kinds[static_cast<int>(phase)], fingerId, position));
}

void InputSystem::setAxis(const std::string& axis, float value) { enqueue(InputEvent::setAxis(axis, value)); }
void InputSystem::setAcceleration(Vector3 acceleration) { enqueue(InputEvent::accelerate(acceleration)); }

void InputSystem::pollSdlEvents() {
    if (!SdlEventPump::videoRunning()) return;
    // Created on the first poll that finds video running and kept from then on.
    if (!pump_) pump_ = std::make_unique<SdlEventPump>();
    std::vector<InputEvent> events;
    pump_->poll(events);
    for (InputEvent& e : events) enqueue(std::move(e));
}

void InputSystem::beginFrame() {
    // down_ and up_ describe a single frame, so they are cleared before new events apply. held_
    // carries over, since a key stays held until its release.
    down_.fill(false);
    up_.fill(false);
    pointer_.beginFrame();
    fingers_.beginFrame();
    if (script_) {
        std::vector<InputEvent> due;
        script_->takeDue(Time::frameCount(), Time::realtimeExact(), due);
        // Script events join the back of the queue, behind events already waiting and ahead of the
        // device events polled below.
        for (InputEvent& e : due) enqueue(std::move(e));
    }
    if (settings_.deviceEvents)
        pollSdlEvents();
    else
        SdlEventPump::pollQuitOnly();
    applyPending();
    // Runs after the queue is applied, so a key pressed this frame moves its axis in the same
    // frame.
    updateAxes();
}

void InputSystem::applyPending() {
    // A refused event stays at the front and blocks the later ones, which preserves their order.
    // For a tap in frame 10, the move and press apply, the release is refused, and it is tried
    // again in frame 11.
    while (!pending_.empty() && apply(pending_.front())) {
        // Recorded before the pop, which destroys the event. Logging the frame of application, not
        // of arrival, is what lets playback repeat a delayed release correctly.
        recording_.add(Time::frameCount(), pending_.front());
        pending_.pop_front();
    }
}

// False means "not yet": the event had no effect and must be offered again next frame.
bool InputSystem::apply(const InputEvent& e) {
    switch (e.kind) {
        case Kind::KeyDown: return applyKey(e.key, true);
        case Kind::KeyUp: return applyKey(e.key, false);
        case Kind::MouseMove:
            mouse_ = e.position;
            pointer_.move(0, e.position);
            return true;
        case Kind::SetAxis: virtualAxes_[e.axis] = e.value; return true;
        case Kind::ClearAxis: virtualAxes_.erase(e.axis); return true;
        case Kind::Acceleration: acceleration_ = e.acceleration; return true;
        default: return applyTouch(e);
    }
}

bool InputSystem::applyKey(KeyCode key, bool down) {
    // Without this wait, a press and release in one frame would leave no frame in which the
    // pointer's touch is seen down. Other keys are not delayed: Space down and up in one frame
    // sets both down_ and up_ and leaves held_ false.
    if (key == KeyCode::Mouse0 && !down && pointer_.beganThisFrame(0)) return false;
    const size_t k = slot(key);
    // Repeats, such as a second key down while the key is held, count as applied but raise no new
    // down_ or up_ flag.
    if (held_[k] == down) return true;
    held_[k] = down;
    (down ? down_ : up_)[k] = true;
    if (key != KeyCode::Mouse0) return true;
    if (down)
        pointer_.down(0, mouse_, Time::realtimeExact());
    else
        pointer_.up(0, mouse_, Time::realtimeExact(), false);
    return true;
}

bool InputSystem::applyTouch(const InputEvent& e) {
    const double now = Time::realtimeExact();
    switch (e.kind) {
        case Kind::TouchDown: fingers_.down(e.touchId, e.position, now); return true;
        case Kind::TouchMove: fingers_.move(e.touchId, e.position); return true;
        default:
            // Up and cancel both end a touch, so both wait a frame if the finger only just went
            // down. The last argument of up tells the two apart.
            if (fingers_.beganThisFrame(e.touchId)) return false;
            fingers_.up(e.touchId, e.position, now, e.kind == Kind::TouchCancel);
            return true;
    }
}

void InputSystem::updateAxes() {
    const auto held = [this](KeyCode key) { return getKey(key); };
    // Uses the unscaled frame time, so the smoothing does not depend on the game's time scale.
    for (InputAxis& axis : axes_) axis.update(held, Time::unscaledDeltaTime());
}

bool InputSystem::getKey(KeyCode key) const { return held_[slot(key)]; }
bool InputSystem::getKeyDown(KeyCode key) const { return down_[slot(key)]; }
bool InputSystem::getKeyUp(KeyCode key) const { return up_[slot(key)]; }

// Hides a key from later queries in this frame. As held_ is now false, the real release that
// follows changes nothing in applyKey and raises no getKeyUp.
void InputSystem::consumeKey(KeyCode key) {
    const size_t k = slot(key);
    held_[k] = down_[k] = up_[k] = false;
}
bool InputSystem::anyKey() const { return std::ranges::find(held_, true) != held_.end(); }
bool InputSystem::anyKeyDown() const { return std::ranges::find(down_, true) != down_.end(); }

// The mouse stands in for the first touch while no finger is down.
const std::vector<Touch>& InputSystem::visibleTouches() const {
    return fingers_.touches().empty() ? pointer_.touches() : fingers_.touches();
}

int InputSystem::touchCount() const {
    const int count = static_cast<int>(visibleTouches().size());
    // With multi-touch off, two fingers down still count as one touch.
    return multiTouchEnabled_ ? count : std::min(count, 1);
}

Touch InputSystem::getTouch(int index) const {
    // Checked against touchCount and not the list itself, so index 1 is refused while multi-touch
    // is off even if a second finger is down. The caller then gets a default Touch.
    if (index < 0 || index >= touchCount()) {
        Debug::logError("Input.getTouch: index " + std::to_string(index) + " is out of bounds (" +
                        std::to_string(touchCount()) + " touches)");
        return {};
    }
    return visibleTouches()[static_cast<size_t>(index)];
}

const InputAxis* InputSystem::findAxis(const std::string& axis) const {
    const auto it = std::ranges::find(axes_, axis, &InputAxis::name);
    return it == axes_.end() ? nullptr : &*it;
}

std::optional<float> InputSystem::virtualAxis(const std::string& axis) const {
    const auto it = virtualAxes_.find(axis);
    return it == virtualAxes_.end() ? std::nullopt : std::optional(it->second);
}

// Combines the smoothed key value with a virtual axis of the same name, and the stronger one wins:
// keys at 0.3 against a virtual 0.8 give 0.8. A name known to neither is logged once and reads 0.
float InputSystem::getAxis(const std::string& axis) const {
    const InputAxis* keys = findAxis(axis);
    const std::optional<float> held = virtualAxis(axis);
    if (!keys && !held) warnOnce("Input axis " + axis + " is not set up");
    return larger(keys ? keys->value() : 0.0f, held.value_or(0.0f));
}

float InputSystem::getAxisRaw(const std::string& axis) const {
    const InputAxis* keys = findAxis(axis);
    const std::optional<float> held = virtualAxis(axis);
    if (!keys && !held) warnOnce("Input axis " + axis + " is not set up");
    // Only the key part is limited to -1, 0 or 1; a virtual axis held at 0.5 comes back as 0.5
    // here too.
    return larger(keys ? keys->raw() : 0.0f, held.value_or(0.0f));
}

// Held axes change outside the queue, so their changes are recorded here; the recording applies them at the
// start of the same frame, before anything reads them in Update.
void InputSystem::setVirtualAxis(const std::string& axis, float value) {
    // Clamped before the comparison and the recording, to the same range that InputScript applies
    // on playback.
    value = std::clamp(value, -1.0f, 1.0f);
    // try_emplace leaves an existing entry alone, so the old value can still be compared. Holding
    // an axis at 0.5 with a call every frame thus records one line, not one per frame.
    const auto [it, added] = virtualAxes_.try_emplace(axis, value);
    if (!added && it->second == value) return;
    it->second = value;
    recording_.add(Time::frameCount(), InputEvent::setAxis(axis, value));
}

void InputSystem::clearVirtualAxis(const std::string& axis) {
    // erase returns how many entries it removed, so clearing an axis that was not held records
    // nothing.
    if (virtualAxes_.erase(axis) != 0) recording_.add(Time::frameCount(), InputEvent::clearAxis(axis));
}

// The returned pointer leads into a static table and stays valid; it is null for an unknown name.
const std::vector<KeyCode>* InputSystem::buttonKeys(const std::string& button) const {
    for (const NamedButton& b : namedButtons())
        if (button == b.name) return &b.keys;
    warnOnce("Input button " + button + " is not set up");
    return nullptr;
}

bool InputSystem::anyOf(const std::string& button, const KeyFlags& flags) const {
    const std::vector<KeyCode>* keys = buttonKeys(button);
    // One flagged key is enough, and an unknown button reads as false.
    return keys && std::ranges::any_of(*keys, [&](KeyCode k) { return flags[slot(k)]; });
}

bool InputSystem::getButton(const std::string& button) const { return anyOf(button, held_); }
bool InputSystem::getButtonDown(const std::string& button) const { return anyOf(button, down_); }
bool InputSystem::getButtonUp(const std::string& button) const { return anyOf(button, up_); }

void InputSystem::warnOnce(const std::string& what) const {
    // insert reports whether the text was new, so a query repeated every frame logs its message a
    // single time.
    if (warned_.insert(what).second) Debug::logError(what);
}
