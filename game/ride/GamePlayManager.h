#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class Material;
class Texture2D;

// The menu ride scene's controller: builds the chosen level and bike at the first frame, hands over from
// the intro, pauses and resumes, and opens the level-result panels and their scene changes.
class GamePlayManager : public MonoBehaviour {
public:
    static constexpr int frameRate = 60;

    std::vector<Ref<GameObject>> levels;   // mode 1, by level − 1
    std::vector<Ref<GameObject>> levels1;  // mode 2, by level − 1
    std::vector<Ref<Transform>> SpawnPoint;
    std::vector<Ref<Transform>> SpawnPoint1;
    std::vector<Ref<GameObject>> BikesMale;    // by bike carousel position
    std::vector<Ref<GameObject>> BikesFemale;  // by bike carousel position
    std::shared_ptr<Material> MaleMaterialShirt;
    std::shared_ptr<Material> MaleMaterialHelmet;
    std::shared_ptr<Material> FeMaleMaterialShirt;
    std::vector<std::shared_ptr<Texture2D>> MaleTexturesShirt;    // by outfit − 1
    std::vector<std::shared_ptr<Texture2D>> MaleTexturesHelmet;   // by outfit − 1
    std::vector<std::shared_ptr<Texture2D>> FeMaleTexturesShirt;  // by outfit − 1
    Ref<GameObject> pausePannal;
    Ref<GameObject> completepanal;
    Ref<GameObject> failPanal;
    Ref<GameObject> controls;
    Ref<GameObject> cinmaCam;
    int target = 60;  // the frame-rate target the scene expects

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

protected:
    void Start() override;

private:
    void showLevel(int mode, int level);
    void spawnBike(int mode, int level, int rider, int bike);
    void dressRiders(int maleOutfit, int femaleOutfit);
    void setUpDisplay();
};
