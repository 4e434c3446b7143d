#include "app/stuntline/ShelfAhead.h"

#include <cmath>
#include <vector>

namespace {

constexpr float step = 0.25f;
// A shelf lies just past a narrow cut; pits that are jumped are wider.
constexpr float shortestCut = 1.0f;
constexpr float widestCut = 2.5f;
constexpr float shortestShelf = 4.0f;
constexpr float longestShelf = 12.0f;
// A shelf lies well below its edge; the pit past it drops less.
constexpr float shallowestDrop = 2.0f;

struct Run {
    bool solid;
    float length;
    float first, last;  // the ground's height at either end
};

}  // namespace

bool ShelfAhead::within(const std::function<float(float)>& groundAt, float x, float distance) {
    std::vector<Run> runs;
    for (float at = x; at < x + distance && runs.size() < 4; at += step) {
        const float height = groundAt(at);
        const bool solid = std::isfinite(height);
        if (runs.empty() || runs.back().solid != solid) {
            runs.push_back({solid, step, height, height});
        } else {
            runs.back().length += step;
            runs.back().last = height;
        }
    }
    if (runs.size() < 3 || !runs[0].solid || runs[1].length < shortestCut || runs[1].length > widestCut ||
        runs[0].last - runs[2].first < shallowestDrop)
        return false;
    // Ground that runs on past the look-ahead may still be the shelf; ground that ends within it is one if short.
    return runs.size() == 3 || (runs[2].length >= shortestShelf && runs[2].length <= longestShelf);
}
