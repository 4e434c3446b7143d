#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

class AudioSource;
class Renderer;

// A checkpoint of the menu ride: the last one passed is where a new bike is built after a crash.
class Checkpoint : public MonoBehaviour {
public:
    static inline Ref<Transform> lastPoint;
    static inline Ref<GameObject> moto;
    static inline int scoreAtLastPoint = 0;

    std::string tagToCheck = "Player";
    Color activatedColor = Color::green();
    Ref<Renderer> objectToChangeColor;
    Ref<AudioSource> audioSource;
    std::vector<Ref<GameObject>> BikePlayersMale;
    std::vector<Ref<GameObject>> BikePlayersFemale;

    static void reflect(Reflect<Checkpoint>& r);

    // A new bike at the last checkpoint, with the score it had there.
    static void Reset();

protected:
    void Start() override;
    void OnTriggerEnter(Collider* other) override;

private:
    void chooseBikeTemplate();
};
