#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class AsyncOperation;

class Button;
class Material;
class Scrollbar;
class Text;
class Texture2D;

// The panel main menu: coin balance, rider and outfit choice and purchase, the bike carousel and its
// purchases, two modes with a grid of ten levels each, skip level, rate, exit and more apps. Its
// class-level fields are the selection it hands to the menu ride scene; they live for the process and are
// never stored.
class GameMenuManager : public MonoBehaviour {
public:
    static inline int levelNum = 0;      // 1-based level of the mode's grid
    static inline int bikenum = 0;       // 0-based bike carousel position
    static inline int modeNum = 0;       // 1 or 2
    static inline int player = 0;        // 1 male, 2 female
    static inline int maleriders = 0;    // male outfit 1 to 4
    static inline int femaleriders = 0;  // female outfit 1 to 3
    static inline bool next = false;     // the ride was left with "next": open straight on the main panel

    // Level grids, by 0-based level: mode 1, then mode 2.
    std::vector<Ref<GameObject>> locks, skips;
    std::vector<Ref<Button>> levels;
    std::vector<Ref<GameObject>> locks1, skips1;
    std::vector<Ref<Button>> levels1;

    // Outfits, by outfit − 1: the price overlay, the "selected" marker and the "use" button.
    std::vector<Ref<GameObject>> lockbikersmale, selectedbikersmale, Usebikermale;
    std::vector<Ref<GameObject>> lockbikersfemale, selectedbikerfemale, Usebikerfemale;
    std::vector<Ref<GameObject>> bikers;

    // Bike carousel, by position.
    std::vector<Ref<GameObject>> bikes, bikesValues;
    Ref<GameObject> Buy, Play, lockImage;
    Ref<Text> buyText;

    std::shared_ptr<Material> MaleMaterialShirt, MaleMaterialHelmet, FeMaleMaterialShirt;
    std::vector<std::shared_ptr<Texture2D>> MaleTexturesShirt, MaleTexturesHelmet;  // by outfit − 1
    std::vector<std::shared_ptr<Texture2D>> FeMaleTexturesShirt;                    // by outfit − 1

    Ref<GameObject> mainMenu, bikeMenu, mainMenuPanal, bikeMenupanal, rateuspanal;
    std::vector<Ref<GameObject>> stars;
    Ref<GameObject> Loading, levelSelection1, levelSelection2, ClaimImage, MainMenuImage, mainCamera;
    std::vector<Ref<Transform>> transforms;

    Ref<Scrollbar> scroller;
    Ref<Text> coinText;
    int rating = 0;

    static void reflect(Reflect<GameMenuManager>& r);

    void levelSelection(int num);
    void GoToGame();
    // How far the ride is from appearing after a level button, 0 to 1: the share of the loading wait
    // gone by, held back while the ride's scene is still loading. 0 before a level is chosen.
    float rideLoadingProgress() const;
    void modeSelection(int num) { modeNum = num; }
    void GoToLevels();
    void scrollerPlus();
    void scrollerMinus();
    void Next();
    void Prev();
    void BuyBike();
    void skipLevel(int skipNum);
    void riderSelectionMale(int i);
    void riderSelectionFeMale(int i);
    void RateUs(int rateNum);
    void rate();
    void closeRateUs();
    void exitpanel();
    void nooo();
    void Exit();
    void moreapp();

protected:
    void Start() override;
    void Update() override;

private:
    struct Outfits {
        const std::vector<Ref<GameObject>>& locked;
        const std::vector<Ref<GameObject>>& selected;
        const std::vector<Ref<GameObject>>& use;
        int count;
        bool female;
    };
    Outfits maleOutfits() const { return {lockbikersmale, selectedbikersmale, Usebikermale, 4, false}; }
    Outfits femaleOutfits() const { return {lockbikersfemale, selectedbikerfemale, Usebikerfemale, 3, true}; }
    void selectOutfit(const Outfits& outfits, int outfit, int& selection);
    static void refreshUseButtons(const Outfits& outfits, int outfit);

    static void unlockGrid(int progress, const std::vector<Ref<GameObject>>& gridLocks,
                           const std::vector<Ref<Button>>& buttons);
    static void moveSkipMarker(const std::vector<Ref<GameObject>>& markers, int progress);
    std::shared_ptr<AsyncOperation> rideLoad_;
    float rideChosenAt_ = 0.0f;
    void showCarouselBike();
    void showBikeActions();
    void dressRiders();
};
