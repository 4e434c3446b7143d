#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

// Downloads the full-screen house pictures of the configuration, one after another, once a run, into the
// persistent-data folder, and says when the first one is there. Pictures already on disk are not fetched again.
class FuLLInster_ImageSaver : public MonoBehaviour {
public:
    static inline Ref<FuLLInster_ImageSaver> instance;

    std::string fullinster_key = "%fullinster";
    std::string url;
    std::string tempaddpackage;
    std::int32_t iterateicon = 0;
    // Entry 0's picture is on disk.
    bool is_firstAvailable = false;
    // Every entry has been handled.
    bool is_iterationdone = false;

    static void reflect(Reflect<FuLLInster_ImageSaver>& r);

    // The picture file of a package; none (with a log line) when the name is refused.
    static std::optional<std::string> pictureFile(const std::string& package);

protected:
    void Awake() override;
    void Start() override;

private:
    void load_fullinsterimage();
    Routine Temp_atbackend_GetAddPackage();
};
