#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>

class AsyncOperation;
class Image;

// The boot splash: loads the next scene in build order in the background and fills a bar as it goes.
class SplashScreen : public MonoBehaviour {
public:
    Ref<Image> LoadingBar;
    std::shared_ptr<AsyncOperation> async;
    bool isLoaded = false;

    static void reflect(Reflect<SplashScreen>& r);

    // Starts the load once; later calls do nothing.
    void loadMenuLevel();

protected:
    void Start() override;
    void Update() override;
};
