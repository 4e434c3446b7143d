#pragma once
#include <cstdint>

// Counts the changes that move or reshape anything in the world: poses, parents, layers, collider shapes.
// A system that mirrors the world (physics) skips its per-object checks while the count stands still.
class SceneChanges {
public:
    static std::uint64_t count() { return count_; }
    // The new count: a stamp of this change.
    static std::uint64_t note() { return ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};
