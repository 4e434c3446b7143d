/*
 * Keeps one list of touches that beginFrame ages and down, move and up then edit, so beginFrame
 * has to run before a frame's events. Lifted touches stay listed with their final phase until the
 * next beginFrame removes them. The last lift that was not canceled is remembered so the next
 * landing can continue its count.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

void TouchTracker::beginFrame() {
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0.0f};
    }
}

void TouchTracker::down(int id, Vector2 position, double now) {
    std::erase_if(touches_, [id](const Touch& t) { return t.fingerId == id; });
    touches_.push_back(
        {.fingerId = id, .position = position, .phase = TouchPhase::Began, .tapCount = tapCountFor(position, now)});
}

void TouchTracker::move(int id, Vector2 position) {
    Touch* t = find(id);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    // Summed over the frame: moves from 10 to 13 to 18 leave a delta of 8.
    t->deltaPosition += position - t->position;
    t->position = position;
    if (t->phase == TouchPhase::Stationary && t->deltaPosition != Vector2{0.0f}) t->phase = TouchPhase::Moved;
}

void TouchTracker::up(int id, Vector2 position, double now, bool canceled) {
    Touch* t = find(id);
    if (!t) return;
    // Must precede the phase change, since move ignores a touch that has ended.
    move(id, position);
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (!canceled) lastTap_ = {t->position, now, t->tapCount};
}

bool TouchTracker::beganThisFrame(int id) const {
    const Touch* t = find(id);
    return t && t->phase == TouchPhase::Began;
}

Touch* TouchTracker::find(int id) {
    const auto it = std::ranges::find(touches_, id, &Touch::fingerId);
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* TouchTracker::find(int id) const { return const_cast<TouchTracker*>(this)->find(id); }

// Timed from the last lift to this landing: after a lift at 2.0, a touch at 2.4 within 50 pixels
// counts on, one at 2.6 restarts at 1.
int TouchTracker::tapCountFor(Vector2 position, double now) const {
    const bool quick = now - lastTap_.time <= multiTapSeconds;
    const bool near = glm::length(position - lastTap_.position) <= multiTapPixels;
    return quick && near ? lastTap_.count + 1 : 1;
}
