#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The menu ride scene's controller: the intro hand-over, pause and resume, and the level-result panels
// and their scene changes.
class GamePlayManager : public MonoBehaviour {
public:
    Ref<GameObject> pausePannal;
    Ref<GameObject> completepanal;
    Ref<GameObject> failPanal;
    Ref<GameObject> controls;
    Ref<GameObject> cinmaCam;

    static void reflect(Reflect<GamePlayManager>& r);

    void startGame();
    void Pause();
    void res() { resume(); }
    void resume();
    void Restart();
    void Home();
    void Next();
    void nextScene();
    void levelFailed();
    void levelCompleted();
    void Completed();
};
