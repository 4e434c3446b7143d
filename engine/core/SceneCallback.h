#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <string>
#include <vector>

// Calls bound in a scene file (button clicks, pointer down and up, completion callbacks):
// a list of {target: path, method: name, arg: value}. The path may name a component after '#'.
class SceneCallback {
public:
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string method;
        Value argument;
    };

    void add(Call call) { calls_.push_back(std::move(call)); }
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call>& calls() { return calls_; }
    bool empty() const { return calls_.empty(); }
    // Calls each bound method in order; a destroyed target is skipped, a missing method is logged.
    void invoke() const;

private:
    std::vector<Call> calls_;
};

template <>
struct FieldCodec<SceneCallback> {
    static bool read(const Value& v, SceneCallback& out, FieldReadContext& c);
    static void copy(const SceneCallback& source, SceneCallback& target, CloneContext& c);
};
