#pragma once
#include "engine/core/MonoBehaviour.h"

#include <string>

template <class T>
class Reflect;

// How on-screen controls inside a prefab reach the ride's InputController, which lives in the level scene
// and so cannot be bound by path: a call of Perform("OnUpwardKeyPress") runs that operation on the input
// started last.
class InputControllerLink : public MonoBehaviour {
public:
    static void reflect(Reflect<InputControllerLink>& r);

    void Perform(const std::string& operation);
};
