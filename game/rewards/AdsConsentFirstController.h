#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

// The first-run ad-consent screen, and the main menu's consent check box: "ConsentAd" 1 once consent is given.
class AdsConsentFirstController : public MonoBehaviour {
public:
    // Once per process the screen passes straight on when consent was given on an earlier run.
    static inline int firstcount = 0;
    static constexpr int splashBuildIndex = 1;

    Ref<GameObject> consentad_untickpanel;
    Ref<GameObject> consenttad_tickpanel;
    std::string imagePath1, imagePath2;

    static void reflect(Reflect<AdsConsentFirstController>& r);

    void On_tickbutton();
    void On_Untickbutton();
    void On_consentokbutton();
    void On_consentokMainbutton();
    void On_withdraw();

protected:
    void Start() override;
};
