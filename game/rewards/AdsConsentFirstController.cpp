/*
 * Asks for ad consent and moves on to the splash scene once it is given. Start loads the pictures
 * for both panels in coroutines. The tick and untick handlers only swap the panels; the stored
 * answer changes in the OK and withdraw handlers, and of these only On_consentokbutton also
 * changes scene.
 */
#include "game/rewards/AdsConsentFirstController.h"

#include "engine/core/ClassState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/StreamingPicture.h"
#include "platform/analytics/AnalyticsEvent.h"

namespace {

const ClassState::Registrar reset{[] { AdsConsentFirstController::firstcount = 0; }};

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void AdsConsentFirstController::reflect(Reflect<AdsConsentFirstController>& r) {
    r.field("consentad_untickpanel", &AdsConsentFirstController::consentad_untickpanel)
        .field("consenttad_tickpanel", &AdsConsentFirstController::consenttad_tickpanel)
        .field("imagePath1", &AdsConsentFirstController::imagePath1)
        .field("imagePath2", &AdsConsentFirstController::imagePath2)
        .method("On_tickbutton", &AdsConsentFirstController::On_tickbutton)
        .method("On_Untickbutton", &AdsConsentFirstController::On_Untickbutton)
        .method("On_consentokbutton", &AdsConsentFirstController::On_consentokbutton)
        .method("On_consentokMainbutton", &AdsConsentFirstController::On_consentokMainbutton)
        .method("On_withdraw", &AdsConsentFirstController::On_withdraw);
}

void AdsConsentFirstController::Start() {
    if (firstcount == 0) {
        // Set before the stored consent is read, so only the first Start in a process can jump to
        // the splash scene; a later instance, such as the main menu's, stays where it is.
        firstcount = 1;
        if (PlayerProgress::ConsentAd.get() != 0) SceneManager::loadScene(splashBuildIndex);
    }
    imagePath1 = StreamingPicture::path("ConsentS1.jpg");
    imagePath2 = StreamingPicture::path("ConsentS2.jpg");
    // The callback keeps its own Ref instead of using this. It reads the consent again when it
    // runs, so the panel appears only if consent is still absent by then.
    Ref<GameObject> untick = consentad_untickpanel;
    startCoroutine(StreamingPicture::load(imagePath1, untick, [untick] {
        if (PlayerProgress::ConsentAd.get() == 0) setShown(untick, true);
    }));
    // No callback here: this panel is shown by On_tickbutton, not by its picture arriving.
    startCoroutine(StreamingPicture::load(imagePath2, consenttad_tickpanel));
}

void AdsConsentFirstController::On_tickbutton() {
    setShown(consenttad_tickpanel, true);
    setShown(consentad_untickpanel, false);
}

void AdsConsentFirstController::On_Untickbutton() {
    setShown(consentad_untickpanel, true);
    setShown(consenttad_tickpanel, false);
}

void AdsConsentFirstController::On_consentokbutton() {
    PlayerProgress::ConsentAd.set(1);
    SceneManager::loadScene(splashBuildIndex);
}

void AdsConsentFirstController::On_consentokMainbutton() {
    PlayerProgress::ConsentAd.set(1);
    AnalyticsEvent::send("Main Menu Consent Check");
}

void AdsConsentFirstController::On_withdraw() {
    PlayerProgress::ConsentAd.set(0);
    AnalyticsEvent::send("Main Menu Consent UnCheck");
}

STUNTLINE_COMPONENT(AdsConsentFirstController);
