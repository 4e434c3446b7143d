#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

class GameObject;
class Texture2D;

// A promo icon: a picture of one of the studio's other games, taken from the configured icon list through the
// icon cache, that opens the game's store page when tapped. With a second picture slot (its first child) it
// rotates: it preloads another game and slides over to it every few seconds.
class MiniADdIcon_script : public MonoBehaviour {
public:
    // Draws of a different game before the same one is taken again.
    static constexpr int maxRedraws = 12;
    static constexpr float closedSeconds = 11.0f;
    static constexpr float pickAfterSeconds = 2.0f;
    static constexpr float firstSlideAfterSeconds = 4.0f;
    static constexpr float secondsPerShowing = 2.0f;

    bool switchadicon = false;
    std::string url;
    std::string tempaddpackage;
    std::string miniicon_url;
    std::string tempurl;
    bool checkurl = false;
    bool checkshowadd = true;
    std::shared_ptr<Mesh> quadmesh;
    std::shared_ptr<Sprite> tempaddsprite;
    std::string switchurl;
    std::string switchtempaddpackage;
    std::shared_ptr<Sprite> switchtempaddsprite;
    bool isNicon = false;
    bool isTransicon = false;
    Ref<GameObject> child;
    Vector3 startMarker{0.0f};
    Vector3 endMarker{0.0f};
    // Local units per real second.
    float speed = 200.0f;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    bool checktransition = false;
    int recursivecalls = 0;

    static void reflect(Reflect<MiniADdIcon_script>& r);

    void OnMiniaddicon();
    void OnCrossbtn();
    void OnthisObject();
    void ManageswitchController();
    void switchicontransitionmanager();

protected:
    void Start() override;
    void OnEnable() override;
    void OnGUI() override;

private:
    static bool houseAdsOn();
    static std::string candidate();
    void choose();
    void showChosen();
    Routine GetAddPackage();
    Routine Temp_atbackend_GetAddPackage();
    Routine temporaryload_icon();
    Routine pickAfter(float seconds);
    Routine slideAfter(float seconds);
    void show(const std::shared_ptr<Texture2D>& texture);
    void showSlot(bool shown);
    void do_transition();
    void rearrangethings();
    Vector3 position() const;
    void place(const Vector3& at);
    float width() const;
    void hidePicture();
};
