#pragma once
#include "engine/core/EngineModule.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SdlEventPump;

// The input backend. Device events, the scripted timeline and injected events all wait in one queue and
// are applied at the start of a frame, so "pressed this frame" holds for the whole frame. A finger or the
// pointer that lands and lifts before a frame begins is held back a frame, so its Began is seen before
// its Ended.
class InputSystem final : public EngineModule {
public:
    struct Settings {
        bool deviceEvents = true;  // read SDL events while a window exists
        Vector3 acceleration{0.0f};
    };

    InputSystem();
    explicit InputSystem(Settings settings);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Follows a scripted timeline (format in InputScript.h) in place of any earlier one. A bad file logs
    // "file:line: message", returns false and loads nothing.
    bool loadScript(const std::string& path);
    bool scriptFinished() const { return !script_ || script_->finished(); }
    // Writes every event as it applies, and every change of a virtual axis, to a file in the scripted format,
    // by frame: loaded in a run from the same start, it plays the same input again. A file that cannot be
    // written logs an error and returns false.
    bool recordTo(const std::string& path);

    // Injection, applied at the start of the next frame.
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void pointerDown(Vector2 position);
    void pointerMove(Vector2 position);
    void pointerUp(Vector2 position);
    // Down in the next frame, up in the one after.
    void tap(Vector2 position);
    void touch(int fingerId, TouchPhase phase, Vector2 position);
    void setAxis(const std::string& axis, float value);
    void setAcceleration(Vector3 acceleration);
    void enqueue(InputEvent event);

    // Reads the pending SDL events; harmless when SDL video is not running.
    void pollSdlEvents();

    void beginFrame() override;

    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;
    // Takes the key's current press from everybody else: it reads as neither pressed nor held, and its
    // release goes unseen. For what owns the key above the game, as a full-screen ad owns the back key.
    void consumeKey(KeyCode key);
    bool anyKey() const;
    bool anyKeyDown() const;
    Vector3 mousePosition() const { return {mouse_, 0.0f}; }
    int touchCount() const;
    Touch getTouch(int index) const;
    float getAxis(const std::string& axis) const;
    float getAxisRaw(const std::string& axis) const;
    // On-screen controls hold an axis at a value; of it and the keys, the larger magnitude counts.
    void setVirtualAxis(const std::string& axis, float value);
    void clearVirtualAxis(const std::string& axis);
    bool getButton(const std::string& button) const;
    bool getButtonDown(const std::string& button) const;
    bool getButtonUp(const std::string& button) const;
    Vector3 acceleration() const { return acceleration_; }
    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void setMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

private:
    using KeyFlags = std::array<bool, KeyCodes::count>;

    void applyPending();
    // False when the event has to wait for the next frame.
    bool apply(const InputEvent& event);
    bool applyKey(KeyCode key, bool down);
    bool applyTouch(const InputEvent& event);
    void updateAxes();
    const std::vector<Touch>& visibleTouches() const;
    const InputAxis* findAxis(const std::string& axis) const;
    std::optional<float> virtualAxis(const std::string& axis) const;
    const std::vector<KeyCode>* buttonKeys(const std::string& button) const;
    bool anyOf(const std::string& button, const KeyFlags& flags) const;
    void warnOnce(const std::string& what) const;

    Settings settings_;
    std::deque<InputEvent> pending_;
    std::optional<InputScript> script_;
    InputRecording recording_;
    std::unique_ptr<SdlEventPump> pump_;
    KeyFlags held_{};
    KeyFlags down_{};
    KeyFlags up_{};
    Vector2 mouse_{0.0f};
    TouchTracker pointer_;
    TouchTracker fingers_;
    std::vector<InputAxis> axes_;
    std::map<std::string, float> virtualAxes_;
    Vector3 acceleration_{0.0f};
    bool multiTouchEnabled_ = true;
    mutable std::set<std::string> warned_;
};
