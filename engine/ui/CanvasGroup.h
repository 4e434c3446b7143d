#pragma once
#include "engine/core/Behaviour.h"

template <class T>
class Reflect;
class GameObject;

// Fades, locks or lets taps through a whole part of a canvas: its settings apply to its object and
// everything below it, combined with the groups above unless it ignores them.
class CanvasGroup : public Behaviour {
public:
    static void reflect(Reflect<CanvasGroup>& r);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the alive groups on the object and above it say.
    static float alphaFor(const GameObject& object);
    static bool allowsInteraction(const GameObject& object);
    static bool allowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};
