#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

class AsyncOperation;
class Image;
class Text;

// The framework loading screen: a second after it is shown it loads the level scene stored under
// "LevelName" in the background, with a fill picture, a percentage and a header whose dots grow.
class Loading : public MonoBehaviour {
public:
    static constexpr float startDelay = 1.0f;

    Ref<Image> progressBallImage;
    Ref<Text> loadinTextCount;
    Ref<Text> loadingHeader;
    std::vector<std::string> loadingStrings;
    std::shared_ptr<AsyncOperation> async;

    static void reflect(Reflect<Loading>& r);

    // The display for a load progress of 0 … 0.9 (0.9: ready), as every frame of the load shows it.
    void showProgress(float progress);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine loadLevel();
    float shownFill(float fill) const;
    int headerIndex(float progress) const;
};
