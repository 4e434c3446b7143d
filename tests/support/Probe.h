/*
 * A component for tests that need to know which hooks ran and in what order, across objects, since
 * its instances append to the same journal.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneCallback.h"

#include <string>
#include <vector>

// A behaviour that writes "label:Hook" for each hook it receives into a shared journal.
class Probe : public MonoBehaviour {
public:
    std::string label;
    int updates = 0;
    int fixedUpdates = 0;
    int count = 0;
    float speed = 0.0f;
    Ref<GameObject> other;
    Ref<Probe> partner;
    SceneCallback onPoke;

    static std::vector<std::string>& journal();
    static std::vector<std::string> hooksOf(const std::string& label);
    static void reflect(Reflect<Probe>& r);

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override {
        ++updates;
        if (updates == 1) note("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

    void Poke() { note("Poke"); }
    void Add(int n) { count += n; }
    // Writes nothing itself: "Poke" reaches the journal if the callback is wired to the method
    // Poke.
    void poke() { onPoke.invoke(); }

private:
    // The label is read at this moment, so a hook that arrives before it is set is journalled as
    // ":Awake".
    void note(const char* hook) { journal().push_back(label + ":" + hook); }
};
