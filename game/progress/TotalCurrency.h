#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Text;

// Shows the framework screens' coin balance ("TotalCurrency") and is the one way other screens change it.
class TotalCurrency : public MonoBehaviour {
public:
    static inline Ref<TotalCurrency> Static;
    static constexpr int developerBonus = 100000;

    Ref<Text> TotalCurrencytext;
    int totalCurrency = 0;

    static void reflect(Reflect<TotalCurrency>& r);

    void UpdateCurrency();
    void AddCurrency(int amount);
    void SubtractCurrency(int amount);
    int getCurrencyCount() const;

protected:
    void Start() override;
    void Update() override;
};
