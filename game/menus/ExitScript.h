#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"
#include "game/base/Kiv.h"

// The quit prompt: "Yes" quits, "No" goes back as the device back key would. The balance display is hidden
// while the prompt is up.
class ExitScript : public Kiv {
public:
    Ref<GameObject> TotalCoin;

    static void reflect(Reflect<ExitScript>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onBackButtonPress(const Sender&, const EventArgs&);
};
