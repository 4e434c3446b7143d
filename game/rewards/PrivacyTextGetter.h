#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

class Sprite;

// Loads the encrypted privacy text and the loading splash picture for the start-up.
class PrivacyTextGetter : public MonoBehaviour {
public:
    static inline std::string privacy_Content;

    std::string filePath;
    std::string imagePath;
    Ref<GameObject> G_loadingsplash;
    std::shared_ptr<Sprite> tempaddsprite;

    static void reflect(Reflect<PrivacyTextGetter>& r);

    void onloadprivacycontent();

private:
    Routine readOnAndroid();
    void readHere();
    static void keep(const std::string& encrypted);
};
