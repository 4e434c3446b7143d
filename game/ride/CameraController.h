#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/base/Kiv.h"

// The side-view ride camera: beside the target at an offset that blends between a near and a far one,
// following its height closely, widening the view as it climbs, and stopping when it drops below a limit.
class CameraController : public Kiv {
public:
    enum class followplayerState { Stop = 0, Follow = 1 };

    static constexpr Vector3 nearOffset{-1.85f, 1.0f, -6.0f};
    static constexpr Vector3 farOffset{-1.85f, 1.0f, -12.0f};

    Ref<Transform> target;
    Vector3 offset{nearOffset};
    followplayerState followPlayer = followplayerState::Follow;
    float followY = 0.0f;
    bool changeOffset = false;
    float HeightToStop = -1.3f;

    static void reflect(Reflect<CameraController>& r);

    // One camera update; the ride's bike calls it again every frame after the camera's own.
    void UpdateCam();
    // For scenes whose levels share one camera: each level sets the limit from its own ground.
    void SetHeightToStop(float height) { HeightToStop = height; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void onPlayerRespawn(const Sender&, const EventArgs&);
    void follow();
    void chooseOffset();
};

template <>
struct EnumNames<CameraController::followplayerState> {
    static std::vector<std::pair<std::string_view, CameraController::followplayerState>> all() {
        return {{"Stop", CameraController::followplayerState::Stop},
                {"Follow", CameraController::followplayerState::Follow}};
    }
};
