#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/base/KivEvents.h"

#include <string>

class Behaviour;
class Button;

// The framework's button. Its release is the framework button event, and every active button whose name
// the released button's name contains runs its built-in action after its delay. The presses, releases and
// confirms come from the UI Button on the same object.
class KivButton : public MonoBehaviour {
public:
    enum class ButtonType {
        EventGenerator = 0,
        TargetActiveDeactiveParent = 1,
        TargetActiveOnly = 2,
        ScriptActive = 3,
        ScriptDisable = 4,
        SetPlayerPrefence = 5,
        SetPlayerPrefenceInt = 6,
        OpenUrl = 7,
        ApplicationQuit = 8,
        LoadNextLevel = 9,
        LoadLevel = 10,
        LoadedLevel = 11,
        GamePaused = 12,
        Gameresumed = 13,
        FbLike = 14,
        StopMusic = 15,
        StartMusic = 16,
        PramoteGame = 17,
        OpenReview = 18,
        KivActionScriptCall = 19,
        KivTweenScriptCall = 20,
    };

    // Where the link buttons go; settings of the studio.
    struct Links {
        std::string developerPage = "https://play.google.com/store/apps/dev?id=stuntline.studio";
        std::string socialPage = "https://stuntline.example/community";
        std::string promotedGame = "market://details?id=com.stuntline.trials";
    };
    static Links& links();

    static inline KivEvent buttonDown;
    static inline KivEvent buttonUp;

    ButtonType SelectedButtonType = ButtonType::EventGenerator;
    Ref<GameObject> ObjectToActivate;
    Ref<GameObject> ObjectToDeActivate;
    Ref<Behaviour> behaviour;
    std::string stringValue = "PlayerIndex";
    std::string levelToLoad;
    std::string kivActionScriptIDName;
    float DelayInAction = 0.0f;
    bool canVibrate = false;

    static void reflect(Reflect<KivButton>& r);

    void ButtonAction();
    // The pointer's press and release on this button, and a keyboard or controller confirm.
    void onPointerDown();
    void onPointerUp();
    void onSubmit(const std::string& selectedObjectName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void listenToUiButton();
    void stopListeningToUiButton();
    void onUiSubmit();
    void onButtonDown(const Sender& sender, const EventArgs& args);
    void actAfterDelay();
    void act();
    void storeInteger();

    Ref<Button> uiButton_;
};

template <>
struct EnumNames<KivButton::ButtonType> {
    static std::vector<std::pair<std::string_view, KivButton::ButtonType>> all();
};
