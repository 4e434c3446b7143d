#include "tools/levels/WorldLevelPlans.h"

#include "tools/levels/Variation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

using Kind = Sections::Kind;

constexpr float startRun = 44.0f;
constexpr float finishRunOut = 40.0f;
constexpr float finalRun = 20.0f;
constexpr float landing = 10.0f;    // flat ground after each section
constexpr float easyRunUp = 18.0f;  // then the run-up to the next, shorter as the levels get harder
constexpr float hardRunUp = 12.0f;
// Each level's par is at least this much longer than the level before.
constexpr float parStep = 3.5f;

struct Introduced {
    Kind kind;
    int level;  // the first mixed level that has it
};

// What each world mixes in beside the lessons, in the order a player meets it.
std::vector<Introduced> worldPieces(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport:
            return {{Kind::Jump, 5}, {Kind::Kicker, 5}, {Kind::Hills, 5},   {Kind::Landing, 5},
                    {Kind::Drop, 6}, {Kind::Ledge, 8},  {Kind::StepUp, 10}, {Kind::DoubleKicker, 12}};
        case Scenery::World::Forest:
            return {{Kind::Hills, 5}, {Kind::Jump, 5},         {Kind::Kicker, 5},  {Kind::Landing, 5},
                    {Kind::Ledge, 6}, {Kind::DoubleKicker, 8}, {Kind::StepUp, 10}, {Kind::Drop, 12}};
        case Scenery::World::Water:
            return {{Kind::Pool, 5},      {Kind::Kicker, 5}, {Kind::Hills, 5},         {Kind::Landing, 5},
                    {Kind::PoolChain, 6}, {Kind::StepUp, 8}, {Kind::DoubleKicker, 11}, {Kind::Ledge, 14}};
    }
    return {};
}

// The pieces that need more than the throttle, from the first mixed level on. Gates are fewer: the wait for
// one is never the same twice.
const std::vector<Kind> skills{Kind::Underpass, Kind::Crest, Kind::Gate, Kind::Underpass, Kind::Crest};

// `count` kinds in rounds of all of `kinds`, each round shuffled, so no kind is left out for long.
std::vector<Kind> rounds(const std::vector<Kind>& kinds, size_t count, Variation& vary) {
    std::vector<Kind> order;
    while (order.size() < count) {
        std::vector<Kind> round = kinds;
        for (size_t i = round.size(); i > 1; --i) std::swap(round[i - 1], round[static_cast<size_t>(vary.next() * i)]);
        order.insert(order.end(), round.begin(), round.end());
    }
    order.resize(count);
    return order;
}

}  // namespace

// What a section adds to a level's par: its length with its run-up and landing, and what it costs.
float WorldLevelPlans::sectionSeconds(const Step& step, float runUp) {
    Track alone(Track::Palette{});
    Sections::draw(alone, step.kind, step.difficulty);
    return (alone.x() + runUp + landing) / parSpeed + Sections::delay(step.kind, step.difficulty);
}

std::vector<WorldLevelPlans::Level> WorldLevelPlans::all() {
    std::vector<Level> levels;
    for (const Scenery::World world : {Scenery::World::Airport, Scenery::World::Forest, Scenery::World::Water}) {
        float shortestPar = 0.0f;
        for (int n = 1; n <= perWorld; ++n) {
            levels.push_back(build(world, n, n <= lessons ? lesson(world, n) : mixed(world, n), shortestPar));
            shortestPar = levels.back().parSeconds + parStep;
        }
    }
    return levels;
}

// The sections in order, each with a landing and a run-up after it and a checkpoint after every second one.
// A lesson draws all of its sections and lengthens its last run where it would be quicker than
// `shortestPar`; a mixed level draws sections until it is as long as that.
WorldLevelPlans::Level WorldLevelPlans::build(Scenery::World world, int n, const std::vector<Step>& steps,
                                              float shortestPar) {
    const bool lesson = n <= lessons;
    const float runUp = easyRunUp + (hardRunUp - easyRunUp) * static_cast<float>(n - 1) / (perWorld - 1);
    Track t(palette(world));
    t.flat(startRun);
    float delays = 0.0f;
    const auto par = [&t, &delays] { return (t.x() + finalRun) / parSpeed + delays; };
    for (size_t i = 0; i < steps.size(); ++i) {
        // A mixed level ends where one more section would take it further past its length than it is short.
        if (!lesson && par() + sectionSeconds(steps[i], runUp) * 0.5f > shortestPar) break;
        if (i > 0) t.flat(runUp);
        Sections::draw(t, steps[i].kind, steps[i].difficulty);
        delays += Sections::delay(steps[i].kind, steps[i].difficulty);
        t.flat(landing);
        // Past the landing, so a bike put back here has the whole run-up to the next section.
        if (i % 2 == 1) t.checkpoint();
    }
    const float shortfall = std::max(0.0f, shortestPar - par());
    t.flat(finalRun + shortfall * parSpeed);
    const float parSeconds = par() - finalRun / parSpeed;
    t.finish(finishRunOut);
    return {name(world) + "Level_" + std::to_string(n), t, sky(world), world, parSeconds};
}

// Level 1: the throttle on hills. 2: leaning to land on a downhill. 3: braking before a drop under a roof.
// 4: waiting for a gate. Each lesson meets its piece a few times, harder each time, with a piece from
// the lessons before in between.
std::vector<WorldLevelPlans::Step> WorldLevelPlans::lesson(Scenery::World world, int n) {
    const Kind own = world == Scenery::World::Water    ? Kind::Pool
                     : world == Scenery::World::Forest ? Kind::Jump
                                                       : Kind::Kicker;
    switch (n) {
        case 1: return {{Kind::Hills, 0.0f}, {own, 0.0f}, {Kind::Hills, 0.25f}, {Kind::Hills, 0.5f}};
        case 2:
            return {
                {Kind::Landing, 0.0f}, {Kind::Hills, 0.3f}, {Kind::Landing, 0.3f}, {own, 0.3f}, {Kind::Landing, 0.6f}};
        case 3:
            return {{Kind::Hills, 0.2f},
                    {Kind::Underpass, 0.0f},
                    {own, 0.2f},
                    {Kind::Underpass, 0.3f},
                    {Kind::Underpass, 0.6f}};
        default:
            return {{Kind::Gate, 0.0f}, {own, 0.3f}, {Kind::Gate, 0.3f}, {Kind::Underpass, 0.3f}, {Kind::Gate, 0.6f}};
    }
}

// The lessons' pieces and the world's own, spread evenly, three in eight a lesson's: more than a level can
// hold, which takes as many as its length asks for.
std::vector<WorldLevelPlans::Step> WorldLevelPlans::mixed(Scenery::World world, int n) {
    const float difficulty = static_cast<float>(n - 1) / static_cast<float>(perWorld - 1);
    std::vector<Kind> own;
    for (const Introduced& k : worldPieces(world))
        if (k.level <= n) own.push_back(k.kind);
    Variation vary(static_cast<std::uint32_t>(n * 7919 + static_cast<int>(world) * 104729));
    const size_t total = 40;
    const size_t skillCount = 3 * total / 8;
    const std::vector<Kind> hard = rounds(skills, skillCount, vary);
    const std::vector<Kind> easy = rounds(own, total - skillCount, vary);
    std::vector<Step> steps;
    for (size_t i = 0, s = 0, e = 0; i < total; ++i) {
        const bool skill = (i + 1) * skillCount / total != i * skillCount / total;
        steps.push_back({skill ? hard[s++] : easy[e++], difficulty});
    }
    return steps;
}

std::string WorldLevelPlans::name(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport: return "Airport";
        case Scenery::World::Forest: return "Forest";
        case Scenery::World::Water: return "Water";
    }
    return "";
}

Track::Palette WorldLevelPlans::palette(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport:
            return {{0.42f, 0.42f, 0.45f}, {0.55f, 0.55f, 0.58f}, {0.9f, 0.6f, 0.1f}, {0.2f, 0.4f, 0.7f}};
        case Scenery::World::Forest:
            return {{0.25f, 0.45f, 0.18f}, {0.35f, 0.28f, 0.16f}, {0.45f, 0.3f, 0.15f}, {0.2f, 0.4f, 0.5f}};
        case Scenery::World::Water:
            return {{0.75f, 0.68f, 0.5f}, {0.55f, 0.4f, 0.25f}, {0.6f, 0.35f, 0.2f}, {0.1f, 0.45f, 0.75f}};
    }
    return {};
}

std::array<float, 3> WorldLevelPlans::sky(Scenery::World world) {
    switch (world) {
        case Scenery::World::Airport: return {0.62f, 0.76f, 0.92f};
        case Scenery::World::Forest: return {0.55f, 0.72f, 0.6f};
        case Scenery::World::Water: return {0.6f, 0.8f, 0.95f};
    }
    return {};
}
