#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Value.h"

#include <string>

class Collider;
class Collision;

// A handle to a started routine, for stopCoroutine.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

// A scripted component: the lifecycle hooks, routines and delayed calls by name.
class MonoBehaviour : public Behaviour {
public:
    // Runs the routine to its first wait. On an inactive object it logs an error and does nothing.
    Coroutine startCoroutine(Routine routine);
    void stopCoroutine(Coroutine routine);
    void stopAllCoroutines();

    void invoke(const std::string& method, float delay);
    void invokeRepeating(const std::string& method, float delay, float repeatRate);
    void cancelInvoke();
    void cancelInvoke(const std::string& method);
    bool isInvoking() const;
    bool isInvoking(const std::string& method) const;

    // Hooks; the engine calls them in the order of the frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool hasStarted() const { return started_; }

protected:
    void engineAwake() override;
    void engineEnable() override;
    void engineDisable() override;
    void engineDeactivated() override;
    void engineDestroy() override;

private:
    friend class Runtime;
    bool started_ = false;
    int updateSlot_ = -1;
};
