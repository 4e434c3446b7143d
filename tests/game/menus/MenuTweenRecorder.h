/*
 * Collects the names sent with PlayMenuTween, in the order raised, from construction until
 * destruction; tests clear the list between steps to look at one action at a time.
 */
#pragma once
#include "game/base/KivEvents.h"

#include <string>
#include <vector>

// The menu tweens asked for, by name, while it lives.
struct MenuTweenRecorder {
    MenuTweenRecorder() {
        KivEvents::PlayMenuTween.subscribe(this,
                                           [this](const Sender& s, const EventArgs&) { names.push_back(s.text()); });
    }
    ~MenuTweenRecorder() { KivEvents::PlayMenuTween.unsubscribe(this); }
    // The subscription is tied to this object's address, so a copy would not be subscribed and its
    // destructor would have nothing of its own to remove.
    MenuTweenRecorder(const MenuTweenRecorder&) = delete;
    MenuTweenRecorder& operator=(const MenuTweenRecorder&) = delete;

    std::vector<std::string> names;
};
