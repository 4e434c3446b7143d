#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class UniGifImage;

// An ad slot for a GIF house ad: shows a random loaded GIF on its view, or, with house ads off, shows its
// alternative object and hides itself. It also closes the GIF house-ad scene.
class MUni_Gif : public MonoBehaviour {
public:
    static constexpr int houseAdSceneIndex = 2;

    Ref<UniGifImage> m_uniGifImage;
    Ref<GameObject> switchAdicon;

    static void reflect(Reflect<MUni_Gif>& r);

    void OnGifaddicon();
    void OnSceneExitbtn();

protected:
    void OnEnable() override;
};
