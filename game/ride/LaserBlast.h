#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A laser beam: while its beam shows, the rider who meets it is blown up and the fail panel follows.
class LaserBlast : public MonoBehaviour {
public:
    Ref<GameObject> beamer;
    Ref<GameObject> explosion;
    Ref<GameObject> failpannal;

    static void reflect(Reflect<LaserBlast>& r);

    void showFailPanel();

protected:
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;

private:
    bool beamShows() const;
    void blast(Collider& other);
};
