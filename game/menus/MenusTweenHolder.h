#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"

#include <string>
#include <vector>

class KivTweener;

// One per menu scene: reverses the tweens of every menu that a menu-tween notification names, so a panel
// that slid in slides out and the other way round.
class MenusTweenHolder : public MonoBehaviour {
public:
    // A menu's panels; matched by `MenuName` containing the notification's text.
    struct MenuTween {
        std::string MenuName;
        std::vector<Ref<KivTweener>> tweens;
        static void reflect(Reflect<MenuTween>& r);
    };

    std::vector<MenuTween> MenuTweens;

    static void reflect(Reflect<MenusTweenHolder>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onPlayMenuTween(const Sender& sender, const EventArgs&);
};
