#pragma once
#include <string>
#include <string_view>
#include <utility>

// Every preference the game keeps, under its stored name, with its type and the value it reads when absent,
// and the level progress rule of the panel menu.
class PlayerProgress {
public:
    struct IntKey {
        IntKey(std::string key) : name(std::move(key)), absent(0) {}
        IntKey(std::string key, int absentValue) : name(std::move(key)), absent(absentValue) {}

        std::string name;
        int absent;

        int get() const;
        void set(int value) const;
        // Held to what an int can hold rather than wrapping round.
        void add(long long amount) const;
    };
    struct StringKey {
        StringKey(std::string key) : name(std::move(key)) {}
        StringKey(std::string key, std::string absentValue) : name(std::move(key)), absent(std::move(absentValue)) {}

        std::string name;
        std::string absent;

        std::string get() const;
        void set(std::string_view value) const;
    };

    static inline const IntKey TotalCoins{"TotalCoins"};
    static inline const IntKey TotalCurrency{"TotalCurrency"};
    static inline const IntKey TotalEarning{"TotalEarning"};
    static inline const IntKey unlockstatus{"unlockstatus"};
    static inline const IntKey unlockstatus1{"unlockstatus1"};
    static inline const IntKey rateusDone{"rateusDone"};
    static inline const IntKey GameOpen{"GameOpen"};
    static inline const IntKey claimImage{"claimImage"};
    static inline const StringKey LevelName{"LevelName"};
    static inline const IntKey Area{"Area"};
    static inline const StringKey nextLevel{"nextLevel", "Level_2"};
    static inline const IntKey PlayerIndex{"PlayerIndex"};
    static inline const IntKey AlreadyShownCount{"AlreadyShownCount"};
    static inline const IntKey number{"number"};
    static inline const IntKey Controller{"Controller"};
    static inline const IntKey unlockBikesPanal{"unlockBikesPanal"};
    static inline const StringKey _timer{"_timer"};
    static inline const IntKey _date{"_date"};
    static inline const IntKey WellcomeReward{"WellcomeReward"};
    static inline const IntKey RatePanal{"RatePanal"};
    static inline const IntKey ConsentAd{"ConsentAd"};
    static inline const StringKey GameId{"GameId"};
    static inline const StringKey getUniqueIDs{"getUniqueIDs"};
    static inline const StringKey StartAppID{"StartAppID"};

    // Outfit 2 to 4 ("Malebiker2" …); outfit 1 is always owned.
    static IntKey maleOutfitOwned(int outfit) { return {"Malebiker" + std::to_string(outfit)}; }
    // Outfit 2 or 3 ("FeMalebiker2" …).
    static IntKey femaleOutfitOwned(int outfit) { return {"FeMalebiker" + std::to_string(outfit)}; }
    // Carousel position 1 to 5 is "bike2" to "bike6"; position 0 is always owned.
    static IntKey bikeOwned(int position) { return {"bike" + std::to_string(position + 1)}; }
    // Framework level n completed ("Level_" + n).
    static IntKey frameworkLevel(int level) { return {"Level_" + std::to_string(level)}; }
    // Stars of a framework level button, stored under the button's name.
    static IntKey levelButtonStars(std::string_view buttonName) { return {std::string(buttonName)}; }
    static IntKey bestScore(std::string_view sceneName) { return {std::string(sceneName) + "BestScore"}; }
    static IntKey characterOwned(int character) { return {"Player_Pucharse_status_of_" + std::to_string(character)}; }

    // "unlockstatus" for mode 1, "unlockstatus1" for every other mode.
    static const IntKey& modeProgress(int mode) { return mode == 1 ? unlockstatus : unlockstatus1; }
    // Completing level (1-based) opens the next one of the mode; the tenth opens nothing. True when raised.
    static bool raiseModeProgress(int mode, int level);
    // A coin purchase: with "TotalCoins" at least `price`, marks `owned` and pays. True when bought.
    static bool purchase(const IntKey& owned, int price);
};
