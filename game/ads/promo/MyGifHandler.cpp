/*
 * Turns the configured GIF addresses into GIFs held in memory. Start passes the list to loadAll,
 * which walks it in order and starts loadFromPersistance for a stored GIF or download for a new
 * one; both finish through Gifs.AddGif. Two shared flags let loadAll run at most one load of each
 * kind: loadAll raises a flag, and the routine it started lowers it on every way out. A view that
 * asked before a GIF was ready is served on one of loadAll's later passes.
 */
#include "game/ads/promo/MyGifHandler.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/net/WebRequest.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/ads/promo/PromoCache.h"
#include "game/ads/promo/UniGifImage.h"

using ZemAdSdk::CorvaneAds;

namespace {

const ClassState::Registrar reset{[] { MyGifHandler::instance = nullptr; }};

// Without a product name the address itself is used; a web address then holds slashes, so
// PromoCache refuses it and loadAll skips it.
std::string packageOf(const std::string& address) { return CorvaneAds::GetProductName(address).value_or(address); }

// Addresses that are not web addresses name files among the streaming assets, and never outside them.
std::optional<std::string> requestPath(const std::string& address) {
    // "ads/a.gif" becomes the streaming-assets path plus "/ads/a.gif"; an address with ".."
    // anywhere in it is refused, even "a..b.gif".
    if (address.rfind("http", 0) == 0) return address;
    if (address.find("..") != std::string::npos) return std::nullopt;
    return Application::streamingAssetsPath() + "/" + address;
}

}  // namespace

void MyGifHandler::reflect(Reflect<MyGifHandler>&) {}

void MyGifHandler::Awake() {
    instance = this;
    LastGifCalledForDisplay = nullptr;
    Object::dontDestroyOnLoad(&gameObject());
}

void MyGifHandler::Start() { LoadNSaveAll(CorvaneAds::arlistgif); }

void MyGifHandler::LoadNSaveAll(std::vector<std::string> addresses) { startCoroutine(loadAll(std::move(addresses))); }

std::shared_ptr<MyGifManager> MyGifHandler::GetRandomGif() const {
    // An empty list has no valid index, and the pick below counts on range leaving out its upper
    // bound.
    if (Gifs.allGifs.empty()) return nullptr;
    return Gifs.allGifs[static_cast<std::size_t>(Random::range(0, static_cast<int>(Gifs.allGifs.size())))];
}

std::shared_ptr<MyGifManager> MyGifHandler::GetRandomGif(UniGifImage& view) {
    // One view is remembered at a time, so a later asker replaces an earlier one.
    if (Gifs.allGifs.empty()) LastGifCalledForDisplay = &view;
    return GetRandomGif();
}

void MyGifHandler::GetFromOuterSpace(const std::string& address) { startCoroutine(download(address)); }

void MyGifHandler::serveWaitingView() {
    if (LastGifCalledForDisplay && LastGifCalledForDisplay->gameObject().activeInHierarchy() && !IsEmpty())
        LastGifCalledForDisplay->DisplayMyGif(GetRandomGif());
}

Routine MyGifHandler::loadAll(std::vector<std::string> addresses) {
    // The index moves on only when an address has been dealt with; while the flag it needs is up,
    // the same address is checked again next frame. With the list {A, A}, the second A waits for
    // the first download and, if that succeeded, is found in memory and not fetched again.
    for (std::size_t i = 0; i < addresses.size();) {
        const std::string name = packageOf(addresses[i]);
        serveWaitingView();
        if (const std::string reason = PromoCache::refusal(name); !reason.empty()) {
            PromoCache::path(name, MyGifManager::Key);  // says why in the log
            ++i;
        } else if (ExistInArray(name)) {
            ++i;
            co_await WaitForNextFrame{};
        } else if (ExistInPersistantData(name)) {
            if (IsLoadingAnyFromPersistance) {
                co_await WaitForNextFrame{};
                continue;
            }
            IsLoadingAnyFromPersistance = true;
            startCoroutine(loadFromPersistance(name));
            ++i;
        } else {
            if (IsLoadingAnyFromOuterSpace) {
                co_await WaitForNextFrame{};
                continue;
            }
            Debug::log("get call from outer space");
            // Raised before the routine starts, so that a download ending at once does not have
            // its lowering of the flag undone. GetFromOuterSpace does not raise it by itself.
            IsLoadingAnyFromOuterSpace = true;
            GetFromOuterSpace(addresses[i]);
            ++i;
        }
    }
}

Routine MyGifHandler::loadFromPersistance(std::string name) {
    const auto description = ExistInPersistantData(name) ? MyGifManager::readDescription(name) : std::nullopt;
    const auto base = MyGifManager::base(name);
    if (!description || !base) {
        IsLoadingAnyFromPersistance = false;
        co_return;
    }
    std::vector<GifTextureFrame> frames;
    std::size_t delayLine = 0;
    for (int k = 0; k < description->count; ++k) {
        const float delay = delayLine < description->delays.size() ? description->delays[delayLine] : 0.0f;
        if (auto frame = MyGifManager::readFrame(*base, k, description->width, description->height, delay)) {
            frames.push_back(std::move(*frame));
            ++delayLine;
        }
        // One picture per engine frame spreads out the reading and decoding, which MyGifs::Get
        // does in a single call.
        co_await WaitForNextFrame{};
    }
    // This runs the storing constructor again, but frame 0 and the description are already in the
    // cache, so nothing is rewritten.
    Gifs.AddGif(name, description->id, std::move(frames), description->count, description->width, description->height);
    IsLoadingAnyFromPersistance = false;
}

Routine MyGifHandler::download(std::string address) {
    const auto path = address.empty() ? std::nullopt : requestPath(address);
    if (!path) {
        Debug::logError(address.empty() ? "URL is nothing." : "URL is outside the streaming assets: " + address);
        IsLoadingAnyFromOuterSpace = false;
        co_return;
    }
    // A name inside the streaming assets is a shipped file; only a web address goes to the network.
    auto request = address.rfind("http", 0) == 0 ? WebRequest::get(*path) : WebRequest::getShippedFile(*path);
    co_await request;
    if (!request->error().empty()) {
        Debug::logError("File load error.\n" + request->error());
        IsLoadingAnyFromOuterSpace = false;
        co_return;
    }
    std::optional<GifTextureList> decoded;
    co_await GifTextures::decode(request->bytes(), FilterMode::Point, TextureWrapMode::Clamp, false,
                                 [&](std::optional<GifTextureList> result) { decoded = std::move(result); });
    // The request is held until decoding has finished, then released before AddGif encodes the
    // frames as PNG files.
    request.reset();
    if (!decoded) {
        Debug::logError("Gif texture get error.");
    } else {
        const int count = static_cast<int>(decoded->frames.size());
        Gifs.AddGif(packageOf(address), 0, std::move(decoded->frames), count, decoded->width, decoded->height);
    }
    IsLoadingAnyFromOuterSpace = false;
}
STUNTLINE_COMPONENT(MyGifHandler);
