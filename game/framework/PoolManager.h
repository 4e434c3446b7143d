#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// A pool of copies of one prefab: fills up on demand, then hands its copies out in turn.
class PoolManager : public MonoBehaviour {
public:
    Ref<GameObject> Prefab;
    int NoOfObjectsToBeCreated = 30;
    std::vector<Ref<GameObject>> AllObjects;
    int SlectedIndex = 0;
    std::string NameToAppend;

    static void reflect(Reflect<PoolManager>& r);

    // The next object of the pool, renamed and active; none without a prefab.
    GameObject* GetBulletObject();

private:
    GameObject* nextInTurn();
};
