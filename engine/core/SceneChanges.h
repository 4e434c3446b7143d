#pragma once
#include <cstdint>

// Counts the changes that move or reshape anything in the world: poses, parents, layers, collider shapes.
// A system that mirrors the world (physics) skips its per-object checks while the count stands still. Moves of
// transforms it does not watch (cameras, visuals, the interface) are counted apart, so that they alone do not
// make it look.
class SceneChanges {
public:
    static std::uint64_t count() { return count_; }
    // The changes a mirror must look at: every change but the moves of unwatched transforms.
    static std::uint64_t watchedCount() { return watched_; }
    // The new count: a stamp of this change.
    static std::uint64_t note() {
        ++watched_;
        return ++count_;
    }
    static std::uint64_t noteUnwatched() { return ++count_; }

private:
    static inline std::uint64_t count_ = 0;
    static inline std::uint64_t watched_ = 0;
};
