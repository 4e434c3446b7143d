/*
 * Builds two prefabs as scene trees: a checkpoint trigger with its respawn place and flag, and a
 * sound service. The service is filled from two tables: one-shots become entries in a list on its
 * component, while loops become child objects with a source of their own. Adding a sound means
 * adding a row to the right table.
 */
#include "tools/levels/ServicePrefabs.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// `name` is an entry's key for a one-shot, but the child object's name for a loop.
struct Clip {
    const char* name;
    const char* file;
    float volume;
};

constexpr Clip oneShots[] = {
    {"GameOver", "audio/crowd.wav", 0.7f},    {"GameComplete", "audio/crowd.wav", 0.8f},
    {"GameEnd", "audio/coin.wav", 0.6f},      {"ObstacleHit", "audio/crash.wav", 0.8f},
    {"PlayerDeath", "audio/crash.wav", 0.5f}, {"Click", "audio/click.wav", 0.5f},
};

constexpr Clip loops[] = {
    {"EngineSound", "audio/engine_loop.wav", 0.45f},
    {"AirportLevel", "audio/music_ride.wav", 0.35f},
    {"ForestLevel", "audio/music_ride.wav", 0.35f},
    {"WaterLevel", "audio/music_ride.wav", 0.35f},
};

}  // namespace

SceneNode ServicePrefabs::checkpoint() {
    SceneNode point("CheckPoint");
    YAML::Node box = SceneNode::component("BoxCollider");
    box["isTrigger"] = true;
    // Raised by half its height, so the trigger reaches from the ground to 6 m up.
    box["center"] = SceneNode::list({0.0f, 3.0f, 0.0f});
    box["size"] = SceneNode::list({1.0f, 6.0f, 10.0f});
    point.add(box);
    SceneNode respawn("RespawnPoint");
    respawn.at(0.0f, 0.15f, 0.0f);
    SceneNode flag("Flag");
    flag.at(0.0f, 1.5f, 2.6f).scaled(0.08f, 3.0f, 0.08f).looks("Cube", {0.2f, 0.85f, 0.3f});
    point.child(respawn).child(flag);
    return point;
}

SceneNode ServicePrefabs::soundController() {
    SceneNode service("SoundController");
    YAML::Node sounds = SceneNode::component("SoundController");
    for (const Clip& c : oneShots) {
        // A YAML node is a handle to shared data, so each clip needs a fresh one; reusing one
        // would make the entries change together.
        YAML::Node entry;
        entry["name"] = c.name;
        entry["clip"] = c.file;
        entry["volume"] = SceneNode::number(c.volume);
        entry.SetStyle(YAML::EmitterStyle::Flow);
        sounds["SingleShotSounds"].push_back(entry);
    }
    // This path must match the service's name and the EngineSound row of `loops`.
    sounds["_engineSound"] = "SoundController/EngineSound#AudioSource";
    service.add(sounds);
    for (const Clip& c : loops) {
        YAML::Node source = SceneNode::component("AudioSource");
        source["clip"] = c.file;
        source["volume"] = SceneNode::number(c.volume);
        source["loop"] = true;
        source["playOnAwake"] = false;
        SceneNode loop(c.name);
        loop.add(source);
        service.child(loop);
    }
    return service;
}
