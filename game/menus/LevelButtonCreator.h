#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Fills a level grid at start: clones its laid-out first button (prefix + "_" + a) under itself, numbered
// on from a + 1, until the grid holds ObjToCreateCount buttons.
class LevelButtonCreator : public MonoBehaviour {
public:
    Ref<GameObject> FirstButton;
    int ObjToCreateCount = 20;
    int startingNumber = 0;
    bool DoOnce = false;

    static void reflect(Reflect<LevelButtonCreator>& r);

protected:
    void Start() override;

private:
    void createButtons();
};
