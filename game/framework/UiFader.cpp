/*
 * Changes only the alpha of a set of graphics, either over time in a coroutine or at once. The
 * coroutine takes its list by value, so the caller may clear its own list while the fade runs.
 */
#include "game/framework/UiFader.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

Routine UiFader::fade(std::vector<Ref<Graphic>> graphics, float alpha, float seconds) {
    std::vector<float> from;
    // A missing graphic still gets an entry, which keeps the indices of both lists aligned.
    for (const Ref<Graphic>& g : graphics) from.push_back(g ? g->color().a : alpha);
    for (float elapsed = 0.0f; elapsed < seconds;) {
        co_await WaitForNextFrame{};
        // Unscaled time lets the fade run on while the game's time is stopped.
        elapsed += Time::unscaledDeltaTime();
        const float progress = Mathf::clamp01(elapsed / seconds);
        for (size_t i = 0; i < graphics.size(); ++i)
            if (graphics[i]) {
                Color c = graphics[i]->color();
                c.a = Mathf::lerp(from[i], alpha, progress);
                graphics[i]->setColor(c);
            }
    }
    // For a duration of zero the loop never runs, and this line alone sets the alpha.
    setAlpha(graphics, alpha);
}

void UiFader::setAlpha(const std::vector<Ref<Graphic>>& graphics, float alpha) {
    for (const Ref<Graphic>& g : graphics)
        if (g) {
            Color c = g->color();
            c.a = alpha;
            g->setColor(c);
        }
}
