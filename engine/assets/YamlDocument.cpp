#include "engine/assets/YamlDocument.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

int lineOf(const YAML::Mark& mark) { return std::max(1, mark.line + 1); }

// Builds the Value tree straight from the parser's events: a scene file of a megabyte would otherwise stand
// as a yaml-cpp node tree several times the size of its Value tree while it is converted.
class ValueBuilder : public YAML::EventHandler {
public:
    // The first document; an empty text is a null at line 1.
    Value take() { return done_.empty() ? withLine(Value(), 1) : std::move(done_.front()); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        add(withLine(Value(), lineOf(mark)), mark, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        if (anchor >= anchored_.size() || !anchored_[anchor])
            throw YAML::ParserException(mark, YAML::ErrorMsg::UNKNOWN_ANCHOR);
        add(*anchored_[anchor], mark, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        add(withLine(Value(text), lineOf(mark)), mark, anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open(Value::list(), mark, anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open(Value::map(), mark, anchor);
    }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        Value value;
        YAML::Mark mark;
        YAML::anchor_t anchor = YAML::NullAnchor;
        // A map's key read, waiting for its value.
        std::optional<std::string> key;
        YAML::Mark keyMark;
    };

    static Value withLine(Value v, int line) {
        v.setLine(line);
        return v;
    }

    void open(Value collection, const YAML::Mark& mark, YAML::anchor_t anchor) {
        Open& opened = open_.emplace_back();
        opened.value = withLine(std::move(collection), lineOf(mark));
        opened.mark = mark;
        opened.anchor = anchor;
    }

    void close() {
        Open finished = std::move(open_.back());
        open_.pop_back();
        add(std::move(finished.value), finished.mark, finished.anchor);
    }

    void add(Value v, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            if (anchored_.size() <= anchor) anchored_.resize(anchor + 1);
            anchored_[anchor] = v;
        }
        if (open_.empty()) {
            done_.push_back(std::move(v));
            return;
        }
        Open& parent = open_.back();
        if (parent.value.isList()) {
            parent.value.push(std::move(v));
        } else if (!parent.key) {
            // A key reads as text; a null one as "null", a list or a map not at all.
            if (!v.isScalar() && !v.isNull()) throw YAML::ParserException(mark, YAML::ErrorMsg::BAD_CONVERSION);
            parent.key = v.isNull() ? "null" : v.text();
            parent.keyMark = mark;
        } else {
            // A second value for a key would silently win over the first.
            if (parent.value.find(*parent.key))
                throw YAML::ParserException(parent.keyMark, "duplicate key '" + *parent.key + "'");
            parent.value.set(std::move(*parent.key), std::move(v));
            parent.key.reset();
        }
    }

    std::vector<Open> open_;
    std::vector<Value> done_;
    std::vector<std::optional<Value>> anchored_;
};

}  // namespace

bool YamlDocument::readText(const std::string& text, const std::string& name, Value& out, std::string& error) {
    try {
        std::istringstream in(text);
        YAML::Parser parser(in);
        ValueBuilder builder;
        parser.HandleNextDocument(builder);
        out = builder.take();
        return true;
    } catch (const YAML::Exception& e) {
        error = name + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
        return false;
    }
}

bool YamlDocument::readFile(const std::string& path, Value& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return readText(text.str(), path, out, error);
}
