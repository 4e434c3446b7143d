/*
 * Remembers where, with which bike and with what score a ride resumes. Start picks the bike
 * template from the menu's choices and makes the start point the first respawn place;
 * OnTriggerEnter then moves that place forward and saves the score. These three values are static,
 * so all checkpoints share them and the static Reset can rebuild the bike without an instance.
 */
#include "game/ride/Checkpoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/progress/GameMenuManager.h"
#include "game/ride/Motorcycle_Controller.h"

namespace {

const ClassState::Registrar reset{[] {
    Checkpoint::lastPoint = nullptr;
    Checkpoint::moto = nullptr;
    Checkpoint::scoreAtLastPoint = 0;
}};

}  // namespace

void Checkpoint::reflect(Reflect<Checkpoint>& r) {
    r.field("tagToCheck", &Checkpoint::tagToCheck)
        .field("activatedColor", &Checkpoint::activatedColor)
        .field("objectToChangeColor", &Checkpoint::objectToChangeColor)
        .field("audioSource", &Checkpoint::audioSource)
        .field("BikePlayersMale", &Checkpoint::BikePlayersMale)
        .field("BikePlayersFemale", &Checkpoint::BikePlayersFemale);
}

void Checkpoint::Start() {
    audioSource = getComponent<AudioSource>();
    chooseBikeTemplate();
    GameObject* start = GameObject::findWithTag("StartSpawnPoint");
    if (!start) {
        Debug::logError("Checkpoint: the scene has no object tagged \"StartSpawnPoint\"");
        return;
    }
    lastPoint = &start->transform();
}

void Checkpoint::chooseBikeTemplate() {
    // Player 1 selects the male list, and any other value selects the female one.
    const auto& bikes = GameMenuManager::player == 1 ? BikePlayersMale : BikePlayersFemale;
    const int index = GameMenuManager::bikenum;
    if (index < 0 || index >= static_cast<int>(bikes.size())) {
        Debug::logError("Checkpoint: no bike template at index " + std::to_string(index));
        return;
    }
    moto = bikes[static_cast<size_t>(index)];
}

void Checkpoint::OnTriggerEnter(Collider* other) {
    // Touching the current checkpoint again is ignored, so its saved score is not replaced by a
    // later one.
    if (lastPoint.get() == &transform() || !other->gameObject().compareTag(tagToCheck)) return;
    lastPoint = &transform();
    if (objectToChangeColor) objectToChangeColor->material()->setColor(activatedColor);
    if (audioSource) audioSource->play();
    scoreAtLastPoint = Motorcycle_Controller::score;
}

void Checkpoint::Reset() {
    // Time resumes before the checks, so the game does not stay paused even when no bike can be
    // built.
    Time::setTimeScale(1.0f);
    if (!moto || !lastPoint) {
        Debug::logError("Checkpoint: no bike template or checkpoint to rebuild the bike at");
        return;
    }
    Object::instantiate(*moto, lastPoint->position(), Vectors::identity);
    // Points gained since the checkpoint are dropped: with 120 saved and 150 at the crash, the
    // ride goes on from 120.
    Motorcycle_Controller::score = scoreAtLastPoint;
}

STUNTLINE_COMPONENT(Checkpoint);
