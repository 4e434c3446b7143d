#pragma once
#include "engine/core/Application.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Applies documents to a fresh configuration store as the start-up does (the first as the shipped document,
// the others as fetched ones) and reports the store, the log and the analytics events.
class ApplyCommand {
public:
    struct Options {
        std::vector<std::string> documents;
        bool plain = false;  // the documents are XML, not encrypted
        RuntimePlatform platform = RuntimePlatform::Android;
        std::vector<std::string> installed;  // what the installed-app check finds
        std::optional<std::uint32_t> seed;
        std::string passPhrase;
    };

    explicit ApplyCommand(Options options) : options_(std::move(options)) {}

    // None, with `error`, when a document cannot be read; a document that fails to apply is reported.
    std::optional<nlohmann::ordered_json> run(std::string& error) const;

    // The documents' texts, in order; none, with `error`, when one cannot be read.
    std::optional<std::vector<std::string>> readDocuments(std::string& error) const;
    // Applies the texts to the store of the runtime that lives now; one report entry per document.
    nlohmann::ordered_json applyDocuments(const std::vector<std::string>& texts) const;

private:
    nlohmann::ordered_json applyAll(const std::vector<std::string>& texts, const std::string& dataFolder) const;
    nlohmann::ordered_json applyOne(std::size_t index, const std::string& text) const;

    Options options_;
};
