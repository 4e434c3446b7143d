/*
 * Creates the loading overlay on demand and ties its visibility to one ad request. CallAdWarning
 * stores the placement, activates the overlay and then passes the request on; LoadIT deactivates
 * it again, which the delayed routine does after dispatching the request. The overlay object is
 * reused while it lives.
 */
#include "game/ads/mediation/AdLoadWarning.h"

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdCalling.h"

namespace {
const ClassState::Registrar reset{[] { AdLoadWarning::_instance = nullptr; }};
constexpr const char* overlayTemplate = "ads/AdLoading";
}  // namespace

void AdLoadWarning::reflect(Reflect<AdLoadWarning>& r) { r.method("LoadIT", &AdLoadWarning::LoadIT); }

AdLoadWarning* AdLoadWarning::Instance() {
    if (!_instance) {
        Debug::log("Null");
        // A failed creation leaves _instance empty, so the next call tries the template again.
        // Callers have to be ready for a null result.
        _instance = createFromTemplate();
    }
    return _instance.get();
}

AdLoadWarning* AdLoadWarning::createFromTemplate() {
    std::string error;
    GameObject* source = Runtime::current().module<PrefabLibrary>().load(overlayTemplate, error);
    AdLoadWarning* warning = source ? source->getComponent<AdLoadWarning>() : nullptr;
    if (!warning) {
        Debug::logError(std::string("AdLoadWarning: no overlay template '") + overlayTemplate +
                        "' with an AdLoadWarning" + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    return Object::instantiate(*warning);
}

void AdLoadWarning::CallAdWarning(AdType type) {
    Debug::log("Activing");
    LoadType = type;
    gameObject().setActive(true);
    AdCalling::showAd(LoadType);
}

void AdLoadWarning::LoadIT() { gameObject().setActive(false); }

STUNTLINE_COMPONENT(AdLoadWarning);
