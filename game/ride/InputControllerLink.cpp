/*
 * Passes an operation name on to the reflected methods of the InputController in Static; without
 * one the call does nothing, and an unknown name is logged.
 */
#include "game/ride/InputControllerLink.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "game/ride/InputController.h"

void InputControllerLink::reflect(Reflect<InputControllerLink>& r) {
    r.method("Perform", &InputControllerLink::Perform);
}

void InputControllerLink::Perform(const std::string& operation) {
    InputController* input = InputController::Static.get();
    if (!input) return;
    if (!input->callMethod(operation)) Debug::logError("InputController has no operation '" + operation + "'");
}

STUNTLINE_COMPONENT(InputControllerLink);
