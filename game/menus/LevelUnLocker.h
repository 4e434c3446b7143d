#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Image;
class Text;

// One framework level button (named prefix + "_" + n): shortly after it is enabled it shows its number,
// opens when level n − 1 is complete, and shows the stars stored under its own name.
class LevelUnLocker : public MonoBehaviour {
public:
    static constexpr float refreshDelay = 0.2f;

    Ref<GameObject> lockButton;
    Ref<Text> levelCount;
    Ref<Image> buttonImage;
    std::vector<Ref<GameObject>> Stars;
    int awardedStars = 0;

    static void reflect(Reflect<LevelUnLocker>& r);

protected:
    void OnEnable() override;

private:
    Routine refreshAfterDelay();
    void refresh();
    void showLock(bool locked);
    void showStars();
};
