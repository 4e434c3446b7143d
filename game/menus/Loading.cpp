/*
 * Runs the loading screen from two sides that share async. OnEnable resets the display and starts
 * loadLevel, which waits, reads the stored level name and begins the scene load. Update redraws
 * the picture, percentage and header from the operation's progress. While async is null it does
 * nothing, so the starting 1% and empty picture stay.
 */
#include "game/menus/Loading.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Extensions.h"
#include "game/progress/PlayerProgress.h"

#include <algorithm>

void Loading::reflect(Reflect<Loading>& r) {
    r.field("progressBallImage", &Loading::progressBallImage)
        .field("loadinTextCount", &Loading::loadinTextCount)
        .field("loadingHeader", &Loading::loadingHeader)
        .field("loadingStrings", &Loading::loadingStrings);
}

// Each showing adds the dot sequence again; the header then runs through it once per showing.
void Loading::OnEnable() {
    startCoroutine(loadLevel());
    if (loadinTextCount) loadinTextCount->setText("1%");
    if (progressBallImage) progressBallImage->setFillAmount(0.0f);
    for (const char* header : {"Loading", "Loading.", "Loading..", "Loading...", "Loading....", "Loading....."})
        loadingStrings.emplace_back(header);
}

Routine Loading::loadLevel() {
    co_await WaitForSeconds{startDelay};
    // Read after the wait, so a level name stored during that second is the one loaded.
    const std::string level = PlayerProgress::LevelName.get();
    async = SceneManager::loadSceneAsync(level);
    // Without an operation the coroutine ends here, and the error names the level that was asked
    // for.
    if (!async) {
        Debug::logError("Loading: the level scene '" + level + "' cannot be loaded");
        co_return;
    }
    co_await async;
}

void Loading::Update() {
    if (async) showProgress(async->progress());
}

void Loading::showProgress(float progress) {
    // A load is ready at 0.9, so that counts as full: a progress of 0.45 gives a fill of 0.5 and
    // the text "50%".
    const float fill = Extensions::Remap(progress, 0.0f, 0.9f, 0.0f, 1.0f);
    // The picture is filled before the text is written, because shownFill reads the percentage
    // back from it.
    if (progressBallImage) progressBallImage->setFillAmount(fill);
    if (loadinTextCount) loadinTextCount->setText(std::to_string(Mathf::roundToInt(shownFill(fill) * 100.0f)) + "%");
    if (loadingHeader && !loadingStrings.empty()) loadingHeader->setText(loadingStrings[headerIndex(progress)]);
}

// The percentage is the picture's own fill; without a picture, the fill it would show.
float Loading::shownFill(float fill) const {
    return progressBallImage ? progressBallImage->fillAmount() : std::clamp(fill, 0.0f, 1.0f);
}

// Past 0.9 the header stays on its last entry.
int Loading::headerIndex(float progress) const {
    // Needs a non-empty list, which showProgress checks; otherwise last would be -1 and the
    // clamp's limits would cross. With six entries last is 5, so a progress of 0.36 gives index 2,
    // "Loading..".
    const int last = static_cast<int>(loadingStrings.size()) - 1;
    return std::clamp(Mathf::roundToInt(Extensions::Remap(progress, 0.0f, 0.9f, 0.0f, static_cast<float>(last))), 0,
                      last);
}

STUNTLINE_COMPONENT(Loading);
