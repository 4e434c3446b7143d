#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Graphic;

// Fades every image and text under its object in, out, or in and out again, each time it is enabled.
class KivUIFadeOutNIn : public MonoBehaviour {
public:
    enum class FadeType { FadeIn = 0, FadeOut = 1, Fade0To1to0 = 2 };

    FadeType fadeType = FadeType::FadeIn;
    float TimeDuration = 4.0f;
    float TimeStayAt1 = 4.0f;
    float Delay = 0.0f;
    bool SetAlphaToZeroOnEnable = false;

    static void reflect(Reflect<KivUIFadeOutNIn>& r);

protected:
    void OnEnable() override;

private:
    Routine play();
    // A new fade takes over from the running one, as a cross-fade does.
    void fadeTo(float alpha, float seconds);
    void setAlpha(float alpha);

    std::vector<Ref<Graphic>> graphics_;
    Coroutine fade_;
};

template <>
struct EnumNames<KivUIFadeOutNIn::FadeType> {
    static std::vector<std::pair<std::string_view, KivUIFadeOutNIn::FadeType>> all() {
        using F = KivUIFadeOutNIn::FadeType;
        return {{"FadeIn", F::FadeIn}, {"FadeOut", F::FadeOut}, {"Fade0To1to0", F::Fade0To1to0}};
    }
};
