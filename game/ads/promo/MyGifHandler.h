#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/ads/promo/MyGifs.h"

#include <memory>
#include <string>
#include <vector>

class UniGifImage;

// The GIF house-ad loader, alive for the whole run: it makes each configured GIF available in memory, from the
// cache when it is stored there, otherwise by downloading and decoding it (which stores it). At most one load
// from the cache and one download run at a time.
class MyGifHandler : public MonoBehaviour {
public:
    static inline Ref<MyGifHandler> instance;

    MyGifs Gifs;
    bool IsLoadingAnyFromPersistance = false;
    bool IsLoadingAnyFromOuterSpace = false;
    // A view that asked for a GIF while none was loaded.
    Ref<UniGifImage> LastGifCalledForDisplay;

    static void reflect(Reflect<MyGifHandler>& r);

    void LoadNSaveAll(std::vector<std::string> addresses);
    bool IsEmpty() const { return Gifs.allGifs.empty(); }
    bool ExistInArray(const std::string& name) const { return Gifs.inMemory(name) != nullptr; }
    bool ExistInPersistantData(const std::string& name) const { return MyGifManager::stored(name); }
    bool Exist(const std::string& name) const { return Gifs.Exists(name); }
    std::shared_ptr<MyGifManager> GetFromArray(const std::string& name) const { return Gifs.inMemory(name); }
    std::shared_ptr<MyGifManager> GetRandomGif() const;
    std::shared_ptr<MyGifManager> GetRandomGif(UniGifImage& view);
    void GetFromOuterSpace(const std::string& address);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine loadAll(std::vector<std::string> addresses);
    Routine loadFromPersistance(std::string name);
    Routine download(std::string address);
    void serveWaitingView();
};
