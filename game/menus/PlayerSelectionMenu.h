#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"
#include "game/menus/players.h"

#include <vector>

class Image;
class Text;

// The framework's character selection: pages through the riders, buys one with "TotalCurrency", and
// goes on to the world menu with the shown rider stored under "PlayerIndex".
class PlayerSelectionMenu : public Kiv {
public:
    std::vector<players> AllPlayers;
    int playerIndex = 0;
    Ref<Text> priceText;
    Ref<Text> popUpPriceText;
    Ref<Text> selectButtonText;
    std::vector<Ref<Text>> infoTexts;
    std::vector<Ref<Image>> FillImages;
    Ref<GameObject> MainMenu;
    Ref<GameObject> SelectionMenu;
    Ref<GameObject> PurchacePopUp;
    Ref<GameObject> InsufficientFundPopUp;
    Ref<GameObject> LevelSelect;
    Ref<GameObject> WatchVideoObj;

    static void reflect(Reflect<PlayerSelectionMenu>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void OnNext();
    void OnPrevious();
    void OnSelectPress();
    void OnPlayerConfirmation();
    void updateInfo();

protected:
    void OnEnable() override;

private:
    void limitBoundsForIndex();
    void showInfoOf(const players& shown);
    void browse(int step);
    void openFreeCoins();
    int balance() const;
};
