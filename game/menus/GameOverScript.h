#pragma once
#include "game/base/Kiv.h"

// The framework ride's end screen: replay the level or go back to the main menu.
class GameOverScript : public Kiv {
public:
    static void reflect(Reflect<GameOverScript>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
