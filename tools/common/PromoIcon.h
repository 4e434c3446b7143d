#pragma once
#include "tools/common/SceneNode.h"

#include <initializer_list>
#include <string>

// The house ads' promo icon as the menus and rides place it: a frame holding the rotating icon, which opens
// the promoted game's store page when tapped, its next picture one width to the right and its close button.
// The icon slides one width to the left, so a frame needs that much room clear of buttons on either side.
class PromoIcon {
public:
    static constexpr float side = 110.0f;

    // The frame named "PromoIcon" at `path` (its parent's path + "/PromoIcon"), placed as SceneNode::rect does.
    static SceneNode frame(const std::string& path, std::initializer_list<float> anchor,
                           std::initializer_list<float> position);
    // The scene's ad set-up object: MainMenuPrefab, LevelPlayerPrefab or GameplayPrefab.
    static SceneNode setUp(const std::string& component);
};
