/*
 * Tallies the trigger and collision callbacks its object receives, so that a test can step the
 * physics and then compare the counts. Both kinds of enter append the other object's name to one
 * shared list in order of arrival. Nothing resets a tally, so the numbers cover the component's
 * whole life.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <string>
#include <vector>

// Counts the physics callbacks its object receives.
class ContactCounter : public MonoBehaviour {
public:
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    int collisionEnters = 0, collisionStays = 0, collisionExits = 0;
    std::vector<std::string> others;  // the other collider's object, per enter
    Vector3 lastNormal{0.0f};

    void OnTriggerEnter(Collider* other) override {
        ++triggerEnters;
        others.push_back(other->gameObject().name());
    }
    void OnTriggerStay(Collider*) override { ++triggerStays; }
    void OnTriggerExit(Collider*) override { ++triggerExits; }
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        others.push_back(c.gameObject().name());
        // An enter without contacts keeps the previous normal, which is zero until a first contact
        // arrives.
        if (c.contactCount() > 0) lastNormal = c.getContact(0).normal;
    }
    void OnCollisionStay(const Collision&) override { ++collisionStays; }
    void OnCollisionExit(const Collision&) override { ++collisionExits; }
};
