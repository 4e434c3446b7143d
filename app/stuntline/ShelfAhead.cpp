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

struct Run {
    bool solid;
    float length;
};

}  // namespace

bool ShelfAhead::within(const std::function<float(float)>& groundAt, float x, float distance) {
    std::vector<Run> runs;
    for (float at = x; at < x + distance && runs.size() < 4; at += step) {
        const bool solid = std::isfinite(groundAt(at));
        if (runs.empty() || runs.back().solid != solid)
            runs.push_back({solid, step});
        else
            runs.back().length += step;
    }
    return runs.size() == 4 && runs[0].solid && runs[1].length >= shortestCut && runs[1].length <= widestCut &&
           runs[2].length >= shortestShelf && runs[2].length <= longestShelf;
}
