/*
 * Composes the start-up and consent screens and the window icon from Picture's shapes and text at
 * fixed pixel positions. all() pairs each screen with a file name, whose ending decides the
 * encoder in the tool's main, while the icon is fetched and written separately. The painters share
 * only the colours and a helper for stacked lines. Within a painter the order matters, because
 * later shapes overwrite earlier ones. Text is not wrapped, so a line that is too wide is clipped
 * at the picture's edges.
 */
#include "tools/pictures/StartupPictures.h"

#include <utility>

namespace {

const Picture::Colour ink{24, 24, 28, 255};
const Picture::Colour paper{250, 250, 250, 255};
const Picture::Colour amber{240, 196, 40, 255};
const Picture::Colour green{60, 170, 80, 255};

// Rows are 15 font pixels apart before scaling: at scale 2 from top 110, the second row starts at
// 140. Each string is one row, centred on the picture.
void lines(Picture& p, const std::vector<std::string>& text, int top, int scale, Picture::Colour colour) {
    for (const std::string& line : text) {
        p.text(line, p.width() / 2, top, scale, colour);
        top += 15 * scale;
    }
}

}  // namespace

std::vector<StartupPictures::Entry> StartupPictures::all() {
    // Both consent pictures come from one painter, so they differ only in the tick and nothing
    // else shifts when one replaces the other.
    return {{"Disclaimer.png", disclaimer()}, {"ConsentS1.jpg", consent(false)}, {"ConsentS2.jpg", consent(true)},
            {"PrivacyPanel.jpg", privacy()},  {"WithDrawpanel.jpg", withdraw()}, {"UserSplash.jpg", splash()}};
}

Picture StartupPictures::disclaimer() {
    Picture p(512, 256);
    p.fill(0, 0, 512, 256, ink);
    p.frame(8, 8, 504, 248, 6, amber, ink);
    p.text("DISCLAIMER", 256, 40, 4, amber);
    lines(p, {"The stunts in this game are performed", "by virtual riders on virtual tracks."}, 110, 2, paper);
    p.text("Do not try them in real life.", 256, 180, 2, paper);
    return p;
}

// The consent text with its check box, empty or ticked; the screen's tick button sits over the box and its label.
Picture StartupPictures::consent(bool ticked) {
    Picture p(800, 450);
    p.frame(0, 0, 800, 450, 8, amber, ink);
    p.text("BEFORE YOU RIDE", 400, 40, 5, amber);
    lines(p,
          {"Stuntline is free to play because it shows ads.", "Our ad partners may use an advertising id of this",
           "device to choose the ads you see and to count them.", "You can withdraw this at any time in the menu."},
          120, 2, paper);
    p.frame(222, 300, 262, 340, 4, paper, ink);
    // The 4 pixel border leaves 226..258 by 304..336 inside the box, so the tick keeps a 4 pixel
    // gap on each side.
    if (ticked) p.fill(230, 308, 254, 332, green);
    p.text("I agree to ads chosen for me", 440, 312, 2, paper);
    return p;
}

Picture StartupPictures::privacy() {
    Picture p(800, 450);
    p.frame(0, 0, 800, 450, 8, amber, ink);
    p.text("YOUR PRIVACY", 400, 40, 5, amber);
    lines(p,
          {"We keep your progress on this device only.", "Ads and analytics receive an advertising id,",
           "the game's name and the events of your rides.", "Read the whole policy below."},
          130, 2, paper);
    return p;
}

Picture StartupPictures::withdraw() {
    Picture p(800, 450);
    p.frame(0, 0, 800, 450, 8, amber, ink);
    p.text("WITHDRAW CONSENT", 400, 40, 5, amber);
    lines(p, {"Clear the box to stop ads chosen for you.", "You will still see ads, chosen without your id."}, 150, 2,
          paper);
    return p;
}

Picture StartupPictures::splash() {
    Picture p(512, 288);
    p.fill(0, 0, 512, 288, ink);
    p.fill(0, 200, 512, 288, amber);
    p.text("STUNTLINE", 256, 80, 6, amber);
    p.text("motorbike stunts", 256, 230, 3, ink);
    return p;
}

// A rider on a wheelie over the splash's amber, bold enough to read at 16 pixels.
Picture StartupPictures::icon() {
    Picture p(64, 64);
    p.frame(0, 0, 64, 64, 3, ink, amber);
    // The rear wheel's centre is at y 46 and the front one's at 38; y grows downwards, so the
    // front is raised. The swing arm and fork end on these same centres, so they must move
    // together with the wheels.
    p.disc(16, 46, 10, ink);
    p.disc(47, 38, 10, ink);
    p.line(16, 46, 30, 34, 2, ink);  // swing arm
    p.line(24, 32, 44, 26, 3, ink);  // tank and seat
    p.line(44, 26, 47, 38, 2, ink);  // fork
    p.line(28, 30, 30, 16, 3, ink);  // back
    p.line(30, 18, 42, 22, 2, ink);  // arm to the bars
    p.disc(32, 10, 6, ink);          // helmet
    // Hubs come last so that their amber covers the ends of the swing arm and fork, leaving a dark
    // tyre ring with a small axle in the middle.
    for (const auto& [x, y] : {std::pair{16, 46}, std::pair{47, 38}}) {
        p.disc(x, y, 4, amber);
        p.disc(x, y, 1, ink);
    }
    return p;
}
