#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"

class KivTweener;
class Text;

// The "+n" pop-up of a coin streak: each punch call bumps the count, pops the label and fades it;
// half a second without a punch ends the streak and records the best one.
class CoinsUiPunch : public MonoBehaviour {
public:
    static inline int TopStreak = 0;

    Ref<Text> ui;
    Ref<KivTweener> tween;
    int count = 0;

    static void reflect(Reflect<CoinsUiPunch>& r);

    void ResetCount();
    void FadeOutLabel();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void onTweenCall(const Sender& sender, const EventArgs& args);
    void fadeLabel(float alpha, float seconds);

    Coroutine fade_;
};
