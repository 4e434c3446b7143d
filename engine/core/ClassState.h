#pragma once
#include <functional>

// Class-level fields are statics; each class registers how to put them back to their defaults,
// and every Runtime start calls them all so each test and process begins from the defaults.
class ClassState {
public:
    static void onReset(std::function<void()> reset);
    static void resetAll();

    // Registers at static-initialisation time: `static ClassState::Registrar r{[] { ... }};`
    struct Registrar {
        explicit Registrar(std::function<void()> reset) { onReset(std::move(reset)); }
    };
};
