// stuntline-config: the operators' tool for configuration documents.
#include "app/stuntline-config/ApplyCommand.h"
#include "app/stuntline-config/DocumentServer.h"
#include "app/stuntline-config/PassPhrase.h"
#include "app/stuntline-config/TextFile.h"
#include "game/ads/config/StringCipher.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace {

// Exit codes: 1 for a command that was understood but failed, 2 for arguments that could not be
// parsed. Success is 0.
constexpr int handledFailure = 1;
constexpr int badUsage = 2;

// Writes to stderr so that the JSON or plain text on stdout stays free of messages, and hands back
// the exit code so a command can end with it directly.
int fail(const std::string& message) {
    std::cerr << "stuntline-config: " << message << '\n';
    return handledFailure;
}

// Empty items are dropped: "a,,b," gives a and b, and an empty text gives an empty list. Spaces
// around a name are kept.
std::vector<std::string> splitOnCommas(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

// One set of values shared by the subcommands; encrypt and decrypt both bind `in`, for instance.
// They do not clash because a call runs exactly one subcommand.
struct Arguments {
    std::string passPhraseFile;
    std::string in, out;
    bool plain = false;
    std::string platform = "android";
    std::string installed;
    std::optional<std::uint32_t> seed;
    std::vector<std::string> documents;
    std::string folder;
    int port = 8080;
    std::string clockFile;
};

int encrypt(const Arguments& a) {
    std::string error;
    const auto phrase = PassPhrase::load(a.passPhraseFile, error);
    if (!phrase) return fail(error);
    const auto plain = TextFile::read(a.in, error);
    if (!plain) return fail(error);
    const std::string text = StringCipher::Encrypt(*plain, *phrase);
    // An empty text is how a failed encryption shows. The check comes before the write because
    // opening OUT truncates it, and an existing file would otherwise be lost.
    if (text.empty()) return fail("cannot encrypt: the system's random source failed");
    return TextFile::write(a.out, text, error) ? 0 : fail(error);
}

int decrypt(const Arguments& a) {
    std::string error;
    const auto phrase = PassPhrase::load(a.passPhraseFile, error);
    if (!phrase) return fail(error);
    const auto text = TextFile::read(a.in, error);
    if (!text) return fail(error);
    const auto plain = StringCipher::tryDecryptText(*text, *phrase, error);
    if (!plain) return fail("cannot decrypt: " + a.in + ": " + error);
    // No newline is added, so the output holds just the document's text.
    std::cout << *plain;
    return 0;
}

int apply(const Arguments& a) {
    std::string error;
    ApplyCommand::Options options;
    options.documents = a.documents;
    options.plain = a.plain;
    // The option's check lets only "android" and "desktop" through, so the other branch needs no
    // test of its own.
    options.platform = a.platform == "desktop" ? RuntimePlatform::Desktop : RuntimePlatform::Android;
    options.installed = splitOnCommas(a.installed);
    options.seed = a.seed;
    const auto phrase = PassPhrase::load(a.passPhraseFile, error);
    if (!phrase) return fail(error);
    options.passPhrase = *phrase;
    const auto report = ApplyCommand(options).run(error);
    if (!report) return fail(error);
    // The replace handler puts U+FFFD in place of bytes that are not valid UTF-8, where the
    // default would throw. The false argument keeps non-ASCII characters as they are instead of
    // writing them as escapes.
    std::cout << report->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

// run() blocks while the server is up, so 0 is returned only after it has shut down.
int serve(const Arguments& a) {
    std::string error;
    return DocumentServer(a.folder, a.port, ServerClock(a.clockFile)).run(error) ? 0 : fail(error);
}

void addPassPhraseOption(CLI::App& command, Arguments& a) {
    command.add_option("--passphrase-file", a.passPhraseFile, "Read the pass phrase from the first line of a file");
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before app because the options keep references to its members and fill them during
    // the parse.
    Arguments a;
    CLI::App app{"stuntline-config: encrypt, decrypt, apply and serve ad configuration documents"};
    app.require_subcommand(1);

    CLI::App* encryptCommand = app.add_subcommand("encrypt", "Encrypt a plain document into the shipped form");
    addPassPhraseOption(*encryptCommand, a);
    encryptCommand->add_option("IN", a.in, "Plain text")->required();
    encryptCommand->add_option("OUT", a.out, "Encrypted output")->required();

    CLI::App* decryptCommand = app.add_subcommand("decrypt", "Print the plain text of an encrypted document");
    addPassPhraseOption(*decryptCommand, a);
    decryptCommand->add_option("IN", a.in, "Encrypted document")->required();

    CLI::App* applyCommand = app.add_subcommand("apply",
                                                "Apply documents to a fresh store, as the start-up does, "
                                                "and print the store as JSON");
    applyCommand->add_flag("--plain", a.plain, "The documents are plain XML");
    applyCommand->add_option("--platform", a.platform, "android (default) or desktop")
        ->check(CLI::IsMember({"android", "desktop"}));
    applyCommand->add_option("--installed", a.installed, "Installed packages, comma-separated");
    applyCommand->add_option("--seed", a.seed, "Seed of the random picks");
    addPassPhraseOption(*applyCommand, a);
    // Binding to a vector lets this argument take one or more files, kept in the order given.
    applyCommand->add_option("DOC", a.documents, "The shipped document, then fetched ones")->required();

    CLI::App* serveCommand = app.add_subcommand("serve", "Serve a folder on 127.0.0.1");
    serveCommand->add_option("DIR", a.folder, "Folder to serve")->required();
    serveCommand->add_option("--port", a.port, "Port (0 takes a free one)")->check(CLI::Range(0, 65535));
    serveCommand
        ->add_option("--clock", a.clockFile,
                     "Answer GET /time from this file's YYYY-MM-DD/HH:MM:SS line instead of the UTC clock")
        ->check(CLI::ExistingFile);

    // CallForHelp derives from ParseError, so its handler has to come first: --help then prints
    // the usage and exits with 0 instead of being reported as bad usage.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& e) {
        std::cerr << "stuntline-config: " << e.what() << '\n';
        return badUsage;
    }
    if (encryptCommand->parsed()) return encrypt(a);
    if (decryptCommand->parsed()) return decrypt(a);
    if (applyCommand->parsed()) return apply(a);
    // require_subcommand(1) admits exactly one subcommand, so with the other three ruled out this
    // is serve.
    return serve(a);
}
