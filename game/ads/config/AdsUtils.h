/*
 * Declares a scene component that holds the two banner positions, plus the tables that match their
 * enum values to text. Start publishes the component through a static reference.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Where the banners of this game sit, as the scene sets it; the banner code reads it from the instance.
class AdsUtils : public MonoBehaviour {
public:
    enum class BannerPosition { BOTTOM = 0, TOP = 1 };
    enum class BIGBannerPosition { LEFT = 0, RIGHT = 1 };

    // Null until Start has run and again after a class-state reset; a later component's Start
    // replaces it.
    static inline Ref<AdsUtils> instance;

    BannerPosition GameBannerPositionObj = BannerPosition::BOTTOM;
    BIGBannerPosition GameBIGBannerPositionObj = BIGBannerPosition::LEFT;

    static void reflect(Reflect<AdsUtils>& r);

protected:
    void Start() override;
};

// A value added to the enum needs its name added here too.
template <>
struct EnumNames<AdsUtils::BannerPosition> {
    static std::vector<std::pair<std::string_view, AdsUtils::BannerPosition>> all() {
        return {{"BOTTOM", AdsUtils::BannerPosition::BOTTOM}, {"TOP", AdsUtils::BannerPosition::TOP}};
    }
};

template <>
struct EnumNames<AdsUtils::BIGBannerPosition> {
    static std::vector<std::pair<std::string_view, AdsUtils::BIGBannerPosition>> all() {
        return {{"LEFT", AdsUtils::BIGBannerPosition::LEFT}, {"RIGHT", AdsUtils::BIGBannerPosition::RIGHT}};
    }
};
