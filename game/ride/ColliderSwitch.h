#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Motorcycle_Controller;

// A trigger of the track that turns the colliders of some objects (and of their children) on and off as the
// bike's body passes it. In the side plane a loop's way in and its way out lie over each other: a switch before
// the loop opens the way in, one at its top the way out. A switch `atNewBike` also applies itself whenever a bike is
// built, at the start or at a checkpoint, so the loop always meets a new bike set for the way in.
class ColliderSwitch : public MonoBehaviour {
public:
    std::vector<Ref<GameObject>> switchOn;
    std::vector<Ref<GameObject>> switchOff;
    bool atNewBike = false;

    static void reflect(Reflect<ColliderSwitch>& r);

    void apply() const;

protected:
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

private:
    Ref<Motorcycle_Controller> bike_;
};
