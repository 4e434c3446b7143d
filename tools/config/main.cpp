// stuntline-config-assets: encrypts the shipped configuration document, the loading texts and the privacy text
// into the streaming assets, and optionally the account and online documents a local "stuntline-config serve"
// offers.
#include "game/ads/config/AGameUtils.h"
#include "game/ads/config/StringCipher.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

struct Output {
    const char* source;  // in this folder
    std::string target;  // in the output folder
};

bool encryptFile(const std::string& source, const std::string& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "stuntline-config-assets: cannot read " << source << '\n';
        return false;
    }
    std::ostringstream plain;
    plain << in.rdbuf();
    std::string text = plain.str();
    // A final line feed would split into an empty last line.
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::string encrypted = StringCipher::Encrypt(text, AGameUtils::Cipher_Passwords);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << encrypted;
    if (encrypted.empty() || !out) {
        std::cerr << "stuntline-config-assets: cannot write " << target << '\n';
        return false;
    }
    std::cout << "wrote " << target << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string streamingAssets = std::string(STUNTLINE_SOURCE_DIR) + "/assets/StreamingAssets";
    std::string gameId = "stuntline";
    std::string served;
    CLI::App app{"stuntline-config-assets: the encrypted configuration files of the build"};
    app.add_option("--out", streamingAssets, "Streaming-assets folder");
    app.add_option("--game-id", gameId, "The scene's GameId, the prefix of the Android asset names");
    app.add_option("--served", served, "Also write account.xml and online.xml for stuntline-config serve");
    CLI11_PARSE(app, argc, argv);

    const std::string sources = std::string(STUNTLINE_SOURCE_DIR) + "/tools/config/";
    std::vector<Output> outputs{
        {"LocalDocument.xml", streamingAssets + "/" + gameId + "UserDetails.xml"},
        // Android reads the loading texts under the game id; other platforms without it.
        {"LoadingWords.txt", streamingAssets + "/" + gameId + "LoadText.txt"},
        {"LoadingWords.txt", streamingAssets + "/LoadText.txt"},
        {"PrivacyText.txt", streamingAssets + "/" + gameId + "UserContent.txt"},
    };
    if (!served.empty()) {
        outputs.push_back({"AccountDocument.xml", served + "/account.xml"});
        outputs.push_back({"OnlineDocument.xml", served + "/online.xml"});
    }
    for (const Output& o : outputs)
        if (!encryptFile(sources + o.source, o.target)) return 1;
    return 0;
}
