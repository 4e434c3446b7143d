#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"

#include <string>
#include <vector>

class Image;
class Text;

// One upgrade row of the framework store, bought step by step with "TotalCurrency" when its buy button
// is pressed. The purchased level is stored under the row object's name.
class StoreUpgradeHandler : public MonoBehaviour {
public:
    std::vector<int> purchaseCurrency;
    std::vector<float> ProgressFillAmount;
    Ref<Image> ProgressFill;
    Ref<Text> CurrentUpgradeCurrency;
    std::string BuyButtonName = "Buy";
    Ref<GameObject> NoCurrenPopUp;
    Ref<GameObject> OnCompleteDisableObject;
    Ref<Text> onCompleteStringText;
    std::string stringToWriteOnComplete;

    static void reflect(Reflect<StoreUpgradeHandler>& r);

    void ShowProgress();
    // Every pressed framework button reaches every row; the sender's text is the button's name.
    void OnButtonDown(const Sender& sender, const EventArgs& args);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int level() const;
    float fillFor(int level) const;
    void buy(int level);
    void offerMoreCoins();
};
