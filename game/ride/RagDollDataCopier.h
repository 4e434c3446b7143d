#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

#include <vector>

// Puts every ragdoll bone on the matching bone of the live rider, at the start and after each respawn,
// so that the ragdoll takes over in the rider's pose when the bike crashes.
class RagDollDataCopier : public Kiv {
public:
    struct JointData {
        Ref<Transform> Target;    // a bone of the live rider
        Ref<Transform> ReTarget;  // the matching ragdoll bone
        static void reflect(Reflect<JointData>& r);
    };

    std::vector<JointData> bodyParts;

    static void reflect(Reflect<RagDollDataCopier>& r);

    void SetToPose();
    void GrabData() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void onPlayerRespawn(const Sender&, const EventArgs&) { SetToPose(); }
};
