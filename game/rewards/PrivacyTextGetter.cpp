/*
 * Loads two shipped files whose names begin with the stored GameId: an encrypted text, decrypted
 * into the static privacy_Content, and a splash picture handed to StreamingPicture. On Android the
 * text is read by a coroutine through a web request, elsewhere by a file stream, and both routes
 * end in keep. A text file that cannot be read is logged and leaves privacy_Content as it was.
 */
#include "game/rewards/PrivacyTextGetter.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/net/WebRequest.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/StringCipher.h"
#include "game/progress/PlayerProgress.h"
#include "game/rewards/StreamingPicture.h"

#include <fstream>
#include <sstream>

namespace {

const ClassState::Registrar reset{[] { PrivacyTextGetter::privacy_Content.clear(); }};

// GameId joins the name with no separator, so an id of "7" ends the path in "/7UserContent.txt".
std::string inStreamingAssets(const std::string& fileName) {
    return Application::streamingAssetsPath() + "/" + PlayerProgress::GameId.get() + fileName;
}

}  // namespace

void PrivacyTextGetter::reflect(Reflect<PrivacyTextGetter>& r) {
    r.field("filePath", &PrivacyTextGetter::filePath)
        .field("imagePath", &PrivacyTextGetter::imagePath)
        .field("G_loadingsplash", &PrivacyTextGetter::G_loadingsplash)
        .method("onloadprivacycontent", &PrivacyTextGetter::onloadprivacycontent);
}

void PrivacyTextGetter::onloadprivacycontent() {
    filePath = inStreamingAssets("UserContent.txt");
    imagePath = inStreamingAssets("UserSplash.jpg");
    if (Application::platform() == RuntimePlatform::Android) {
        // The read can still be waiting when this method returns, so privacy_Content may hold its
        // earlier value for a while.
        startCoroutine(readOnAndroid());
    } else {
        readHere();
        // The picture is fetched by a web request here too and needs a file URL, while readHere
        // opens filePath as a plain path and must not get the prefix.
        imagePath = "file:///" + imagePath;
    }
    startCoroutine(StreamingPicture::load(imagePath, G_loadingsplash));
}

Routine PrivacyTextGetter::readOnAndroid() {
    auto request = WebRequest::getShippedFile(filePath);
    co_await request;
    if (!request->error().empty()) {
        Debug::log("filenotfound");
        co_return;
    }
    keep(request->text());
}

void PrivacyTextGetter::readHere() {
    // Binary mode hands the bytes to the decryption as stored, without newline translation.
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Debug::log("filenotfound");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    keep(text.str());
}

// A text that does not decrypt leaves the last one in place.
void PrivacyTextGetter::keep(const std::string& encrypted) {
    std::string error;
    const auto plain = StringCipher::tryDecrypt(encrypted, AGameUtils::Cipher_Passwords, error);
    if (!plain) {
        Debug::logError("The privacy text does not decrypt: " + error);
        return;
    }
    privacy_Content = *plain;
}

STUNTLINE_COMPONENT(PrivacyTextGetter);
