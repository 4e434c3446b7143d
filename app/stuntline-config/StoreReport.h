#pragma once
#include <nlohmann/json.hpp>

// The configuration store as JSON: every field of CorvaneAds and AdIDs by its name, the app identity,
// the document kind and the preference the store writes.
class StoreReport {
public:
    static nlohmann::ordered_json corvaneAds();
    static nlohmann::ordered_json adIds();
    static nlohmann::ordered_json gameUtils();
    static nlohmann::ordered_json corvaniclocal();
    static nlohmann::ordered_json prefs();
};
