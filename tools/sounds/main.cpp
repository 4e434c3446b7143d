// stuntline-sounds: synthesises the game's sound clips as mono 16-bit WAV files.
#include "tools/common/ToolCommandLine.h"
#include "tools/sounds/SoundRecipes.h"
#include "tools/sounds/WavWriter.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sound clips (mono, 22050 Hz, 16-bit WAV)", "stuntline-sounds"};
    std::string outDir = "assets/audio";
    app.add_option("--out", outDir, "folder to write the clips to")->capture_default_str();
    // A value here means the run ends now, with that value as the exit code.
    if (const auto exit = parseToolCommandLine(app, argc, argv)) return *exit;

    std::error_code ec;
    // Creates missing parents too; a folder that already exists is not an error, so reruns
    // overwrite the clips in place.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "stuntline-sounds: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }
    // The first failure ends the run, leaving clips already written on disk.
    for (const SoundRecipes::Clip& clip : SoundRecipes::all()) {
        const std::string path = (std::filesystem::path(outDir) / (clip.name + ".wav")).string();
        std::string error;
        if (!WavWriter::write(path, clip.sound.samples(), SoundBuffer::rate, error)) {
            std::cerr << "stuntline-sounds: " << error << "\n";
            return 1;
        }
        // The cast forces floating-point division: at 22050 Hz, 11025 samples print as 0.5, where
        // integer division would give 0.
        std::cout << path << "  " << clip.sound.samples().size() / static_cast<double>(SoundBuffer::rate) << " s\n";
    }
    return 0;
}
