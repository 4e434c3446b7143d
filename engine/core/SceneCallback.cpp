/*
 * Runs the calls bound in scene files and carries them between their forms: read turns a value
 * list into calls, copy redirects their targets into a cloned hierarchy, and invoke finds the
 * receiver by name at the moment of the call. Targets arrive late, as read only registers them to
 * be resolved afterwards.
 */
#include "engine/core/SceneCallback.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void SceneCallback::invoke() const {
    // Copied: a call may rebind the list (or destroy its owner).
    const auto calls = calls_;
    for (const Call& call : calls) {
        GameObject* target = call.target.get();
        if (!target) continue;
        bool called = false;
        for (const auto& c : target->components()) {
            // Without a component name, the components are tried in order and the first that
            // accepts the method ends the search; with one, only the component that
            // componentOfType returns is asked.
            if (!call.component.empty() && target->componentOfType(call.component) != c.get()) continue;
            if ((called = c->callMethod(call.method, call.argument))) break;
        }
        if (!called) Debug::logError("Callback '" + call.method + "' has no receiver on '" + target->path() + "'");
    }
}

bool FieldCodec<SceneCallback>::read(const Value& v, SceneCallback& out, FieldReadContext& c) {
    out = {};
    if (v.isNull()) return true;
    if (!v.isList()) return c.error(v, "expected a list of {target, method, arg}, found " + v.describe()), false;
    // Sized first: the deferred targets point into the calls.
    out.calls().resize(v.items().size());
    for (size_t i = 0; i < v.items().size(); ++i) {
        const Value& item = v.items()[i];
        const Value* target = item.find("target");
        const Value* method = item.find("method");
        if (!item.isMap() || !target || !method || !method->isScalar())
            return c.error(item, "a callback needs a target and a method"), false;
        SceneCallback::Call& call = out.calls()[i];
        call.method = method->text();
        if (const Value* arg = item.find("arg")) call.argument = *arg;
        // The lambda keeps a reference into out, so out must neither move nor resize its list
        // until the references are resolved.
        c.deferReference(*target, [&call](GameObject* object, const std::string& componentType, std::string& why) {
            call.target = object;
            call.component = componentType;
            if (!object) why = "no object";
            return object != nullptr;
        });
    }
    return true;
}

void FieldCodec<SceneCallback>::copy(const SceneCallback& source, SceneCallback& target, CloneContext& c) {
    target = source;
    for (auto& call : target.calls()) call.target = c.remap(call.target.get());
}
