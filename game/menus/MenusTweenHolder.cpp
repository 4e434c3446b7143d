/*
 * Connects the menu tween event to the panels it moves, listening only between OnEnable and
 * OnDisable.
 */
#include "game/menus/MenusTweenHolder.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/base/KivEvents.h"
#include "game/base/KivTweener.h"

void MenusTweenHolder::MenuTween::reflect(Reflect<MenuTween>& r) {
    r.field("MenuName", &MenuTween::MenuName).field("tweens", &MenuTween::tweens);
}

void MenusTweenHolder::reflect(Reflect<MenusTweenHolder>& r) { r.field("MenuTweens", &MenusTweenHolder::MenuTweens); }

void MenusTweenHolder::OnEnable() {
    KivEvents::PlayMenuTween.subscribe(this, &MenusTweenHolder::onPlayMenuTween);
    // Brings time back to normal speed, in case a paused ride left it stopped.
    Time::setTimeScale(1.0f);
}

void MenusTweenHolder::OnDisable() { KivEvents::PlayMenuTween.unsubscribe(this, &MenusTweenHolder::onPlayMenuTween); }

void MenusTweenHolder::onPlayMenuTween(const Sender& sender, const EventArgs&) {
    if (sender.isNone()) return;
    const std::string menu = sender.text();
    for (const MenuTween& entry : MenuTweens) {
        // Part of a name is enough: "Store" also matches an entry named "StorePanel", so one
        // notification can move several menus. An empty text matches every entry.
        if (entry.MenuName.find(menu) == std::string::npos) continue;
        for (const Ref<KivTweener>& tween : entry.tweens)
            if (tween) tween->RevereTween();
    }
}

STUNTLINE_COMPONENT(MenusTweenHolder);
