/*
 * Finds the mediator by name per call; without one, messages are dropped.
 */
#include "game/ads/promo/MediatorMessage.h"

#include "engine/core/GameObject.h"

void MediatorMessage::send(const std::string& method) {
    if (GameObject* mediator = GameObject::find("AdManager")) mediator->sendMessage(method);
}
