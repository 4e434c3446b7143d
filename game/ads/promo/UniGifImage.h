#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "game/ads/promo/MyGifManager.h"

#include <memory>
#include <vector>

// A view that plays a GIF house ad on a raw image, at 11 pictures a second on unscaled time (so it runs while
// the game is paused), and opens the promoted app's store page when tapped.
class UniGifImage : public MonoBehaviour {
public:
    static constexpr float picturesPerSecond = 11.0f;

    Ref<RawImage> m_rawImage;
    std::vector<GifTextureFrame> m_gifTextureList;
    int loopCount = 0;
    int width = 0;
    int height = 0;
    float m_delayTime = 0.0f;
    int m_gifTextureIndex = 0;
    int m_nowLoopCount = 0;
    std::shared_ptr<MyGifManager> MyGif;

    static void reflect(Reflect<UniGifImage>& r);

    void DisplayMyGif(std::shared_ptr<MyGifManager> gif);
    void OnClick();
    void Play();

protected:
    void Start() override;

private:
    Routine playback();
    // Fits the view's rectangle to the GIF's proportions within the rectangle the scene gave it.
    void fitAspect();

    Coroutine playing_;
    Vector2 sceneSize_{0.0f, 0.0f};
};
