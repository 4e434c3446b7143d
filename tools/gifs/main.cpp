// stuntline-gifs: the house-ad content the demo serves (promo icons, animated GIFs, full-screen pictures) and
// the small GIFs that exercise every feature of the format.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "tools/common/ToolCommandLine.h"
#include "tools/gifs/GifSamples.h"
#include "tools/gifs/PromoArt.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Creates missing parents and accepts existing ones; this overload throws on failure instead
    // of returning an error.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open shows up here too, because the stream keeps its fail state through the write.
    if (!out) {
        std::cerr << "stuntline-gifs: cannot write " << path << '\n';
        return false;
    }
    std::cout << "wrote " << path.string() << '\n';
    return true;
}

bool writeGif(const std::filesystem::path& path, const GifSpec& spec) {
    std::string error;
    const auto bytes = GifWriter::write(spec, error);
    // Empty bytes are the writer's failure signal; a GIF that was written has at least its header.
    if (bytes.empty()) {
        std::cerr << "stuntline-gifs: " << path << ": " << error << '\n';
        return false;
    }
    return writeBytes(path, bytes);
}

bool writePng(const std::filesystem::path& path, const RgbaPicture& picture) {
    std::filesystem::create_directories(path.parent_path());
    // The last argument is the row stride in bytes. Rows are packed without padding, so a 256
    // pixel icon has a stride of 1024.
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        std::cerr << "stuntline-gifs: cannot write " << path << '\n';
        return false;
    }
    std::cout << "wrote " << path.string() << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path served = std::filesystem::path(STUNTLINE_SOURCE_DIR) / "assets/promo";
    std::filesystem::path samples = std::filesystem::path(STUNTLINE_SOURCE_DIR) / "fuzz/corpus/gif";
    CLI::App app{"stuntline-gifs: house-ad pictures for the demo server, and sample GIFs of every format feature"};
    app.add_option("--served", served, "Folder for icons/, gif/ and full/ (stuntline-config serve offers it)");
    app.add_option("--samples", samples, "Folder for the sample GIFs");
    // A returned value means the run ends here with that exit code, before anything is written.
    if (auto code = parseToolCommandLine(app, argc, argv)) return *code;

    bool ok = true;
    for (const auto& game : PromoArt::games()) {
        // Once a write has failed, `ok &&` skips both drawing and writing for the rest of the run,
        // samples included. Files written before that stay on disk.
        ok = ok && writePng(served / "icons" / (game.package + ".png"), PromoArt::icon(game, 256));
        // 22 frames at 9 hundredths of a second make a ride of just under two seconds.
        ok = ok && writeGif(served / "gif" / (game.package + ".gif"), PromoArt::animatedBanner(game, 22, 240, 160));
        ok = ok && writePng(served / "full" / (game.package + ".png"), PromoArt::fullScreen(game, 1280, 720));
    }
    for (const auto& sample : GifSamples::all()) ok = ok && writeGif(samples / (sample.name + ".gif"), sample.spec);
    // The exit code tells a calling script whether the whole set was written.
    return ok ? 0 : 1;
}
