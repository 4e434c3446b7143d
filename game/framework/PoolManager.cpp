/*
 * Hands out copies of a prefab, creating new ones until the limit is reached and then reusing them
 * in a ring. AllObjects holds the copies and SlectedIndex marks the next one to reuse; both are
 * reflected, so entries set in data count towards the limit.
 */
#include "game/framework/PoolManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

void PoolManager::reflect(Reflect<PoolManager>& r) {
    r.field("Prefab", &PoolManager::Prefab)
        .field("NoOfObjectsToBeCreated", &PoolManager::NoOfObjectsToBeCreated)
        .field("AllObjects", &PoolManager::AllObjects)
        .field("SlectedIndex", &PoolManager::SlectedIndex)
        .field("NameToAppend", &PoolManager::NameToAppend);
}

GameObject* PoolManager::GetBulletObject() {
    GameObject* handed = nullptr;
    // The pool stops one short of its nominal size.
    if (static_cast<int>(AllObjects.size()) < NoOfObjectsToBeCreated - 1) {
        // The prefab is needed only while filling; a full pool never gets here.
        if (!Prefab) {
            Debug::logError("PoolManager '" + gameObject().name() + "': no prefab to fill the pool from");
            return nullptr;
        }
        handed = Object::instantiate(*Prefab, &transform());
        AllObjects.push_back(handed);
    } else {
        // The copy is taken over even if it is still active from its last use.
        handed = nextInTurn();
    }
    if (!handed) return nullptr;
    handed->setName(NameToAppend);
    handed->setActive(true);
    return handed;
}

GameObject* PoolManager::nextInTurn() {
    if (AllObjects.empty()) return nullptr;
    // The index can come from data, so it is brought into range before use.
    if (SlectedIndex < 0 || SlectedIndex >= static_cast<int>(AllObjects.size())) SlectedIndex = 0;
    GameObject* handed = AllObjects[static_cast<size_t>(SlectedIndex)].get();
    // With 29 copies, index 28 is followed by 0.
    SlectedIndex = (SlectedIndex + 1) % static_cast<int>(AllObjects.size());
    return handed;
}

STUNTLINE_COMPONENT(PoolManager);
