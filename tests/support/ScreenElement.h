#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

#include <string>

// A UI object under `parent`, placed by its centre and size in screen pixels from the bottom left corner.
inline GameObject* screenElement(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* o = GameObject::createUI(name);
    o->transform().setParent(&parent->transform(), false);
    auto* rect = static_cast<RectTransform*>(&o->transform());
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({0, 0});
    rect->setAnchoredPosition(centre);
    rect->setSizeDelta(size);
    return o;
}
