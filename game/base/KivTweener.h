#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneCallback.h"
#include "engine/core/Sender.h"
#include "engine/math/Vector.h"
#include "game/base/Ease.h"
#include "game/base/TweenerType.h"

#include <string>

class RectTransform;

// Slides or scales one object between a begin and a finish value on an easing curve. Started by name
// through the hub's tween call, reversed by the menu tween holder, and played when enabled if asked.
class KivTweener : public MonoBehaviour {
public:
    TweenerType selectedType = TweenerType::Position;
    std::string ScriptName = "ScriptName";
    bool PlayTweenOnStart = true;  // afterwards the playing flag
    Vector3 tweenBegin{0.0f};
    Vector3 tweenFinish{0.0f};
    float startTime = 0.0f;
    float timetoFinishTween = 1.0f;
    float delayTime = 0.0f;
    Ease ease = Ease::EaseOutBounce;
    Ref<Transform> thisTransfrom;
    int enabledCount = 0;
    bool UseSlidersForPosition = true;
    float OutX = 1.0f;
    float OutY = 1.0f;
    bool useScaleAmount = true;
    float ScaleAmount = 1.0f;
    bool loopTween = false;
    int tweenRepeatCount = 0;
    int tweenRepeat = 0;
    bool canDisableScript = false;
    bool canSendMessageOnComplete = false;
    SceneCallback onComplete;  // called once per begin, at the finish
    Ref<RectTransform> rect;
    float ZeroX = 0.0f;
    float ZeroY = 0.0f;
    float lastTime = 0.0f;
    float TweenRepeatDelay = 0.1f;

    static void reflect(Reflect<KivTweener>& r);

    void PlayTween(const Sender& sender, const EventArgs& args);
    void RevereTween();
    void beginTween();
    // Derives the begin and finish values of UI panels and scale tweens from the object as it stands.
    void OnValidate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartTween();
    void finish();
    void apply(const Vector3& value);
    Transform& moved();

    bool begunInThisScene_ = false;
};
