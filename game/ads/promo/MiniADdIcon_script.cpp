/*
 * Shows a promoted app's icon and, when switchadicon is set, keeps sliding in others from a child
 * slot. OnGUI drives it: choose draws an address, a later call shows it, and do_transition moves a
 * running slide. For a switch, ManageswitchController draws another app and temporaryload_icon
 * fills the slot, while a timer decides when the slide is due. isNicon says the next icon is ready
 * and isTransicon that a slide is waiting for it, so whichever comes last starts the slide.
 * rearrangethings then makes the new app current and begins the next round.
 */
#include "game/ads/promo/MiniADdIcon_script.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/PromoIconCache.h"

#include <algorithm>

using ZemAdSdk::CorvaneAds;

namespace {

constexpr int textureSide = 512;
constexpr float pixelsPerUnit = 128.0f;
const char* const storeLink = "market://details?id=";
const char* const spriteShader = "Sprites/Default";

bool onAndroid() { return Application::platform() == RuntimePlatform::Android; }

// An address that yields no product name stands in as its own package.
std::string packageOf(const std::string& address) { return CorvaneAds::GetProductName(address).value_or(address); }

// The size is taken from the texture, so call this after loadImage. A texture of 512 by 512 gives
// a sprite 4 units on a side.
std::shared_ptr<Sprite> wholeSprite(const std::shared_ptr<Texture2D>& texture) {
    return Sprite::create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                          {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace

void MiniADdIcon_script::reflect(Reflect<MiniADdIcon_script>& r) {
    r.field("switchadicon", &MiniADdIcon_script::switchadicon)
        .field("speed", &MiniADdIcon_script::speed)
        .method("OnMiniaddicon", &MiniADdIcon_script::OnMiniaddicon)
        .method("OnCrossbtn", &MiniADdIcon_script::OnCrossbtn)
        .method("OnthisObject", &MiniADdIcon_script::OnthisObject)
        .method("ManageswitchController", &MiniADdIcon_script::ManageswitchController)
        .method("switchicontransitionmanager", &MiniADdIcon_script::switchicontransitionmanager);
}

// An empty list counts as off on Android alone, because elsewhere candidate does not draw from
// arlist.
bool MiniADdIcon_script::houseAdsOn() {
    return CorvaneAds::isBackFilledEnabled && (!onAndroid() || !CorvaneAds::arlist.empty());
}

// On Android the list must not be empty; choose and ManageswitchController check that before
// calling.
std::string MiniADdIcon_script::candidate() {
    if (!onAndroid()) return CorvaneAds::getaddsurlpackage();
    const auto& list = CorvaneAds::arlist;
    return list[static_cast<std::size_t>(Random::range(0, static_cast<int>(list.size())))];
}

void MiniADdIcon_script::Start() {
    checktransition = false;
    recursivecalls = 0;
    Transform& own = transform();
    if (own.childCount() == 0) {
        switchadicon = false;
    } else {
        child = &own.getChild(0)->gameObject();
        startMarker = position();
        // The slide ends at x = -width, whatever the starting x. An icon 100 wide that starts at x
        // = 0 travels 100 to the left; a world icon has width 0, so its end lies at x = 0.
        endMarker = {-width(), startMarker.y, startMarker.z};
    }
    checkurl = false;
    checkshowadd = true;
    url = miniicon_url = tempaddpackage = switchtempaddpackage = "";
    hidePicture();
    showSlot(false);
    auto& self = gameObject();
    // With no component that can carry a picture, showChosen still fetches the icon but displays
    // nothing.
    if (!self.getComponent<Image>() && !self.getComponent<MeshFilter>() && !self.getComponent<SpriteRenderer>())
        checkshowadd = false;
    if (!houseAdsOn()) self.setActive(false);
}

void MiniADdIcon_script::OnEnable() {
    if (!houseAdsOn()) {
        gameObject().setActive(false);
        return;
    }
    // No address has been shown yet, so there is nothing to replace and OnGUI makes the first
    // choice.
    if (!checkurl) return;
    // On a return after a showing, an icon already waiting in the slot slides in. Otherwise the
    // old picture is hidden and clearing both checkurl and tempurl makes OnGUI draw afresh.
    if (isNicon && CorvaneAds::isBackFilledEnabled) {
        switchicontransitionmanager();
        return;
    }
    hidePicture();
    checkurl = false;
    tempurl = "";
}

void MiniADdIcon_script::OnGUI() {
    if (!checkurl) choose();
    if (checktransition) do_transition();
}

// Takes two calls: the first draws tempurl and starts the switch timers, the next finds it set and
// shows it. As showChosen sets checkurl, the timers start once per choice.
void MiniADdIcon_script::choose() {
    if (!tempurl.empty()) {
        showChosen();
        return;
    }
    if (onAndroid()) {
        Debug::log("Count-" + std::to_string(CorvaneAds::arlist.size()));
        if (CorvaneAds::arlist.empty()) return;
    }
    tempurl = candidate();
    if (switchadicon && CorvaneAds::isBackFilledEnabled) {
        startCoroutine(pickAfter(pickAfterSeconds));
        startCoroutine(slideAfter(firstSlideAfterSeconds));
    }
}

void MiniADdIcon_script::showChosen() {
    url = tempurl;
    tempaddpackage = packageOf(tempurl);
    checkurl = true;
    miniicon_url = storeLink + tempaddpackage;
    if (!CorvaneAds::isBackFilledEnabled) {
        Debug::log("this run");
        gameObject().setActive(false);
    } else if (checkshowadd) {
        startCoroutine(GetAddPackage());
    } else {
        Debug::log("this run2");
        startCoroutine(Temp_atbackend_GetAddPackage());
    }
}

// The picture component stays disabled until show runs, so a slow fetch leaves no empty frame on
// screen; a failed one takes the icon away.
Routine MiniADdIcon_script::GetAddPackage() {
    PromoIconCache::Result icon;
    co_await PromoIconCache::fetch(url, tempaddpackage, icon);
    if (!icon.bytes) {
        Debug::log("this run");
        gameObject().setActive(false);
        co_return;
    }
    auto texture = Texture2D::create(textureSide, textureSide);
    texture->loadImage(*icon.bytes);
    show(texture);
}

Routine MiniADdIcon_script::Temp_atbackend_GetAddPackage() {
    PromoIconCache::Result icon;
    co_await PromoIconCache::fetch(url, tempaddpackage, icon);
    if (!icon.bytes) Debug::log("Internet not connected-- couldnot find icon");
}

void MiniADdIcon_script::show(const std::shared_ptr<Texture2D>& texture) {
    auto& self = gameObject();
    // The order matters when an object has several of these components: a mesh wins over an Image,
    // and an Image over a SpriteRenderer.
    if (auto* filter = self.getComponent<MeshFilter>()) {
        filter->setMesh(quadmesh ? quadmesh : Mesh::primitive(PrimitiveType::Quad));
        if (auto* renderer = self.getComponent<MeshRenderer>()) {
            renderer->material()->setMainTexture(texture);
            renderer->material()->setShaderName(spriteShader);
        }
    } else if (auto* image = self.getComponent<Image>()) {
        image->setEnabled(true);
        tempaddsprite = wholeSprite(texture);
        image->setSprite(tempaddsprite);
    } else if (auto* renderer = self.getComponent<SpriteRenderer>()) {
        renderer->setEnabled(true);
        tempaddsprite = wholeSprite(texture);
        renderer->setSprite(tempaddsprite);
        renderer->material()->setShaderName(spriteShader);
    }
}

// Redraws until the package differs from the one on show. With a single configured app that would
// not end, so after maxRedraws + 1 draws the repeat is accepted. Does nothing while a loaded icon
// still waits for its slide.
void MiniADdIcon_script::ManageswitchController() {
    if (isNicon || !switchadicon) return;
    if (onAndroid() && CorvaneAds::arlist.empty()) return;
    for (;;) {
        switchurl = candidate();
        ++recursivecalls;
        const std::string package = packageOf(switchurl);
        if (package != tempaddpackage || recursivecalls > maxRedraws) {
            recursivecalls = 0;
            switchtempaddpackage = package;
            startCoroutine(temporaryload_icon());
            return;
        }
    }
}

Routine MiniADdIcon_script::temporaryload_icon() {
    PromoIconCache::Result icon;
    co_await PromoIconCache::fetch(switchurl, switchtempaddpackage, icon);
    if (!icon.bytes) {
        // A frame apart, so names refused at once cannot make the draws recurse.
        co_await WaitForNextFrame{};
        ManageswitchController();
        co_return;
    }
    auto texture = Texture2D::create(textureSide, textureSide);
    texture->loadImage(*icon.bytes);
    // The slot is filled before isNicon is set, since a slide may start straight away and would
    // otherwise bring in the previous picture.
    if (gameObject().getComponent<Image>()) {
        switchtempaddsprite = wholeSprite(texture);
        if (child)
            if (auto* slot = child->getComponent<Image>()) slot->setSprite(switchtempaddsprite);
    }
    isNicon = true;
    // The slide came due during the load and was put off; it starts now.
    if (isTransicon) switchicontransitionmanager();
}

Routine MiniADdIcon_script::pickAfter(float seconds) {
    // Real time is used for the waits and for the slide itself, so they do not depend on the
    // game's time scale.
    co_await WaitForSecondsRealtime{seconds};
    ManageswitchController();
}

Routine MiniADdIcon_script::slideAfter(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    switchicontransitionmanager();
}

// Called by the timer, by a finished load and on re-enabling. If the next icon is not ready it
// just leaves isTransicon set, and temporaryload_icon calls again once the slot is filled.
void MiniADdIcon_script::switchicontransitionmanager() {
    if (!switchadicon) return;
    if (!isNicon) {
        isTransicon = true;
        return;
    }
    checktransition = true;
    startTime = Time::realtimeSinceStartup();
    isTransicon = false;
    journeyLength = glm::distance(startMarker, endMarker);
    showSlot(true);
}

void MiniADdIcon_script::do_transition() {
    // The share of the way covered. With speed 100 and a journey of 200, one second gives 0.5,
    // half way. A journey of zero length gets 2, which finishes the slide at once and avoids
    // dividing by zero.
    const float t = journeyLength > 0.0f ? (Time::realtimeSinceStartup() - startTime) * speed / journeyLength : 2.0f;
    place(startMarker + (endMarker - startMarker) * std::min(t, 1.0f));
    // Exactly 1 still counts as moving; the call after it, with the position clamped to the end,
    // finishes the slide.
    if (t <= 1.0f) return;
    checktransition = false;
    // The icon jumps back to its start and takes over the slot's sprite in the same call, so the
    // new picture stays in place and the slot is free for the next one.
    place(startMarker);
    if (child) {
        auto* own = gameObject().getComponent<Image>();
        auto* slot = child->getComponent<Image>();
        if (own && slot) own->setSprite(slot->sprite());
    }
    showSlot(false);
    rearrangethings();
}

void MiniADdIcon_script::rearrangethings() {
    // The click target must change together with the picture, or a tap would open the previous
    // app's page.
    tempaddpackage = switchtempaddpackage;
    miniicon_url = storeLink + tempaddpackage;
    isNicon = false;
    if (!CorvaneAds::isBackFilledEnabled) {
        ManageswitchController();
        return;
    }
    // An app stays on show in proportion to how many entries contain its package: three matches
    // give three times secondsPerShowing. With no match the slide is due at once and waits for the
    // next icon to load.
    int count = 0;
    if (onAndroid()) {
        for (const auto& entry : CorvaneAds::arlist) count += entry.find(switchtempaddpackage) != std::string::npos;
    } else {
        for (const auto& entry : CorvaneAds::arrpackages)
            count += entry.find(switchtempaddpackage) != std::string::npos;
    }
    // Timer and load run side by side, so the fetch uses up showing time instead of adding to it.
    startCoroutine(slideAfter(secondsPerShowing * static_cast<float>(count)));
    ManageswitchController();
}

void MiniADdIcon_script::OnMiniaddicon() { Application::openURL(miniicon_url); }

void MiniADdIcon_script::OnCrossbtn() {
    // An icon already hidden schedules no second return.
    if (!gameObject().activeInHierarchy()) return;
    gameObject().setActive(false);
    // Coming back goes through OnEnable, which slides in a waiting icon or has a new one chosen.
    invoke("OnthisObject", closedSeconds);
}

void MiniADdIcon_script::OnthisObject() { gameObject().setActive(true); }

// A UI icon slides by its anchored position, a world icon by its local position.
Vector3 MiniADdIcon_script::position() const {
    const Transform& own = transform();
    const Vector3 local = own.localPosition();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&own))
        return {rect->anchoredPosition().x, rect->anchoredPosition().y, local.z};
    return local;
}

void MiniADdIcon_script::place(const Vector3& at) {
    Transform& own = transform();
    if (auto* rect = dynamic_cast<RectTransform*>(&own)) {
        rect->setAnchoredPosition({at.x, at.y});
        // The anchored position carries no depth, so z is set apart, with x and y read back after
        // the move to keep them.
        own.setLocalPosition({own.localPosition().x, own.localPosition().y, at.z});
        return;
    }
    own.setLocalPosition(at);
}

float MiniADdIcon_script::width() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    return rect ? rect->sizeDelta().x : 0.0f;
}

void MiniADdIcon_script::hidePicture() {
    if (auto* image = gameObject().getComponent<Image>()) image->setEnabled(false);
    if (auto* renderer = gameObject().getComponent<SpriteRenderer>()) renderer->setEnabled(false);
}

// Nothing clips the slot outside the icon's frame, so it shows only while it slides in.
void MiniADdIcon_script::showSlot(bool shown) {
    if (!child) return;
    if (auto* slot = child->getComponent<Image>()) slot->setEnabled(shown);
}

STUNTLINE_COMPONENT(MiniADdIcon_script);
