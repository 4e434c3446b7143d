/*
 * Once per frame, compares a text of the active scene and its tappable buttons with the text last
 * written, and replaces the file when they differ. endFrame() counts frames and does the writing,
 * while listing() builds the text afresh from the live objects. written_ carries the last text
 * between frames.
 */
#include "app/stuntline/ButtonMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

void ButtonMap::endFrame() {
    ++frame_;
    std::string now = listing();
    // The frame number stays out of the comparison, or every frame would rewrite the file.
    if (now == written_) return;
    const std::string temporary = path_ + ".new";
    {
        // The inner scope closes the stream, flushing it, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << "frame " << frame_ << '\n' << now;
        if (!out) {
            Debug::logWarning("cannot write the button map " + path_);
            // written_ keeps the old text, so the next frame that differs from it tries again.
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error) Debug::logWarning("cannot write the button map " + path_ + ": " + error.message());
    written_ = std::move(now);
}

std::string ButtonMap::listing() const {
    std::string text = "scene " + SceneManager::getActiveScene().name() + '\n';
    const auto* events = Runtime::current().findModule<EventSystem>();
    if (!events) return text;
    for (Button* button : Object::findObjectsOfType<Button>()) {
        const auto* rect = button->gameObject().getComponent<RectTransform>();
        if (!rect || !button->isInteractable()) continue;
        const RectTransform::Rect r = Canvas::screenRectOf(*rect);
        const Vector2 middle{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        const bool onScreen = middle.x >= 0 && middle.y >= 0 && middle.x < static_cast<float>(Screen::width()) &&
                              middle.y < static_cast<float>(Screen::height());
        if (!onScreen || events->controlAt(middle) != button) continue;
        char line[80];
        // Flips y to count from the top: with screen height 1080, y 700 and height 80 give 300.
        // The name stays outside the buffer, so a long one cannot cut the numbers.
        std::snprintf(line, sizeof line, " %ld %ld %ld %ld %d\n", std::lround(r.x),
                      std::lround(Screen::height() - r.y - r.height), std::lround(r.width), std::lround(r.height),
                      button->gameObject().instanceId());
        text += button->gameObject().name() + line;
    }
    return text;
}
