#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"
#include "game/base/Kiv.h"

#include <initializer_list>
#include <vector>

class KivButton;

// The framework menus' way back: the device back key, the screens' back buttons and the hub's back
// notification all slide the current menu away by the tweens its state calls for. While a pop-up is up,
// the back key presses its close button instead.
class MenuBackButton : public Kiv {
public:
    // The pop-ups' close buttons; a pop-up is up while its button is on the screen.
    std::vector<Ref<KivButton>> popUpCloseButtons;

    static void reflect(Reflect<MenuBackButton>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void BackPress();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void onBackButtonPress(const Sender&, const EventArgs&) { BackPress(); }
    KivButton* openPopUpsClose() const;
    static void toMainMenu(std::initializer_list<const char*> menus);
    static void backFromLevelSelection();
    static void backFromFreeCoins();
    static void backFromWorld(const char* worldMenu);
};
