#include "game/rewards/PrivacyTextGetter.h"

#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"

void PrivacyTextGetter::reflect(Reflect<PrivacyTextGetter>& r) {
    r.method("onloadprivacycontent", &PrivacyTextGetter::onloadprivacycontent);
}

void PrivacyTextGetter::onloadprivacycontent() { Debug::log("PrivacyTextGetter: onloadprivacycontent"); }

STUNTLINE_COMPONENT(PrivacyTextGetter);
