/*
 * Turns YAML text into a full table of behaviours, one for each network and format pair. readFile
 * passes a file's text to readText, which starts from the builtIn values and lets a ProfileReader
 * overwrite them in two layers: first the defaults block on every pair, then each network's own
 * formats. A value that neither layer sets stays as built in. The reader stops at the first error
 * and keeps its message, and readText hands the profile to the caller only once the whole text has
 * been accepted.
 */
#include "platform/ads/SandboxProfile.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Which keys a behaviour block set, so a network's block can take the rest from the defaults.
struct BehaviourKeys {
    std::optional<SandboxProfile::Fill> fill;
    std::optional<double> latency, show;
    std::optional<AdResult> result;

    // Copies only the keys that were set. A fill is replaced whole, so `fill: 0.3` for a network
    // drops a list given in defaults, since the new Fill has an empty sequence.
    void applyTo(SandboxProfile::Behaviour& b) const {
        if (fill) b.fill = *fill;
        if (latency) b.latency = *latency;
        if (show) b.show = *show;
        if (result) b.result = *result;
    }
};

// Reads one document into a profile. A read method that returns false has already stored its
// message through fail, so its caller passes the false straight up.
class ProfileReader {
public:
    explicit ProfileReader(std::string name) : name_(std::move(name)) {}

    bool read(const YAML::Node& root, SandboxProfile& out) {
        if (!root || root.IsNull()) return true;
        if (!root.IsMap()) return fail(root, "a profile is a map of seed, defaults and networks");
        BehaviourKeys defaults;
        for (const auto& entry : root) {
            const std::string key = entry.first.as<std::string>();
            if (key == "seed") {
                if (!readSeed(entry.second, out.seed)) return false;
            } else if (key == "defaults") {
                if (!readBehaviour(entry.second, "defaults", defaults)) return false;
            } else if (key != "networks") {
                return fail(entry.first, "unknown key \"" + key + "\"");
            }
        }
        // Applied after the loop, so that defaults never overwrite a network's block, even when
        // networks comes first in the file. With a default latency of 2 and an admob interstitial
        // latency of 0.5, that pair ends at 0.5 and the others at 2.
        for (auto* b : all(out)) defaults.applyTo(*b);
        if (const YAML::Node networks = root["networks"]) return readNetworks(networks, out);
        return true;
    }

    const std::string& error() const { return error_; }

private:
    static std::vector<SandboxProfile::Behaviour*> all(SandboxProfile& p) {
        std::vector<SandboxProfile::Behaviour*> out;
        for (int n = 0; n < adNetworkCount; ++n)
            for (int f = 0; f < adFormatCount; ++f) out.push_back(&p.behaviour(AdNetwork(n), AdFormat(f)));
        return out;
    }

    bool readNetworks(const YAML::Node& node, SandboxProfile& out) {
        if (!node.IsMap()) return fail(node, "\"networks\" is a map of network names");
        for (const auto& net : node) {
            const std::string netName = net.first.as<std::string>();
            const auto network = adNetworkNamed(netName);
            if (!network) return fail(net.first, "unknown network \"" + netName + "\"");
            if (!net.second.IsMap()) return fail(net.second, "networks." + netName + " is a map of formats");
            for (const auto& fmt : net.second) {
                const std::string fmtName = fmt.first.as<std::string>();
                const auto format = adFormatNamed(fmtName);
                const std::string path = "networks." + netName + "." + fmtName;
                if (!format) return fail(fmt.first, "unknown format \"" + fmtName + "\" in networks." + netName);
                if (!adNetworkServes(*network, *format))
                    return fail(fmt.first, netName + " serves no " + fmtName + " ads (" + path + ")");
                BehaviourKeys keys;
                if (!readBehaviour(fmt.second, path, keys)) return false;
                keys.applyTo(out.behaviour(*network, *format));
            }
        }
        return true;
    }

    bool readBehaviour(const YAML::Node& node, const std::string& path, BehaviourKeys& keys) {
        if (!node.IsMap()) return fail(node, path + " is a map of fill, latency, show and result");
        for (const auto& entry : node) {
            const std::string key = entry.first.as<std::string>();
            const std::string where = path + "." + key;
            if (key == "fill") {
                SandboxProfile::Fill fill;
                if (!readFill(entry.second, where, fill)) return false;
                keys.fill = fill;
            } else if (key == "latency" || key == "show") {
                double seconds = 0;
                if (!readSeconds(entry.second, where, seconds)) return false;
                (key == "latency" ? keys.latency : keys.show) = seconds;
            } else if (key == "result") {
                const auto result = entry.second.IsScalar() ? adResultNamed(entry.second.Scalar()) : std::nullopt;
                if (!result) return fail(entry.second, where + " is finished, skipped or failed");
                keys.result = result;
            } else {
                return fail(entry.first, "unknown key \"" + key + "\" in " + path);
            }
        }
        return true;
    }

    // Takes either form of fill: [fail, ok] becomes the sequence {false, true} and leaves
    // probability at its 1.0 default, while 0.4 sets probability and leaves the sequence empty.
    // `fill` must come in fresh, because the list form appends.
    bool readFill(const YAML::Node& node, const std::string& where, SandboxProfile::Fill& fill) {
        if (node.IsSequence()) {
            if (node.size() == 0) return fail(node, where + " lists at least one of ok, fail");
            for (const auto& item : node) {
                const std::string word = item.IsScalar() ? item.Scalar() : "";
                if (word != "ok" && word != "fail") return fail(item, where + " lists only ok and fail");
                fill.sequence.push_back(word == "ok");
            }
            return true;
        }
        const auto p = number(node);
        if (!p || *p < 0 || *p > 1) return fail(node, where + " is a probability from 0 to 1, or a list of ok, fail");
        fill.probability = *p;
        return true;
    }

    bool readSeconds(const YAML::Node& node, const std::string& where, double& out) {
        const auto s = number(node);
        if (!s || *s < 0) return fail(node, where + " is a number of seconds, 0 or more");
        out = *s;
        return true;
    }

    // The seed passes through a double, which holds each whole number exactly up to 2^53, about
    // 9.007e15; the 9.0e15 cap stays below that. 7 and 7.0 are both accepted, 7.5 fails the floor
    // test.
    bool readSeed(const YAML::Node& node, std::uint64_t& out) {
        const auto s = number(node);
        if (!s || *s < 0 || *s != std::floor(*s) || *s > 9.0e15) return fail(node, "seed is a whole number, 0 or more");
        out = static_cast<std::uint64_t>(*s);
        return true;
    }

    // Parses a scalar as a finite number, or gives nothing. The end pointer must reach the
    // terminator, so "2s" is refused; the empty test is needed because strtod on empty text also
    // leaves the pointer there and returns 0.
    static std::optional<double> number(const YAML::Node& node) {
        if (!node.IsScalar()) return std::nullopt;
        const std::string& text = node.Scalar();
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
        return v;
    }

    // yaml-cpp counts lines from 0, hence the added 1. Returning false lets a caller report and
    // fail in one statement.
    bool fail(const YAML::Node& at, const std::string& message) {
        error_ = name_ + ":" + std::to_string(at.Mark().line + 1) + ": " + message;
        return false;
    }

    std::string name_;
    std::string error_;
};

}  // namespace

// The table is flat, one row of formats per network: with 4 formats, network 2 and format 1 would
// be entry 2 * 4 + 1 = 9. Both enums must count up from 0 without gaps.
const SandboxProfile::Behaviour& SandboxProfile::behaviour(AdNetwork network, AdFormat format) const {
    return behaviours_[static_cast<size_t>(network) * adFormatCount + static_cast<size_t>(format)];
}

SandboxProfile::Behaviour& SandboxProfile::behaviour(AdNetwork network, AdFormat format) {
    return behaviours_[static_cast<size_t>(network) * adFormatCount + static_cast<size_t>(format)];
}

SandboxProfile SandboxProfile::builtIn() {
    SandboxProfile p;
    for (auto& b : p.behaviours_) {
        b.fill.probability = 0.7;
        b.latency = 2.0;
        b.show = 5.0;
    }
    // Videos fill a little less often, so a player also meets the offer that finds none.
    for (int n = 0; n < adNetworkCount; ++n) p.behaviour(AdNetwork(n), AdFormat::Rewarded).fill.probability = 0.6;
    return p;
}

bool SandboxProfile::readText(const std::string& text, const std::string& name, SandboxProfile& out,
                              std::string& error) {
    // Filled in as a local copy, so a failure leaves `out` untouched.
    SandboxProfile profile = builtIn();
    ProfileReader reader(name);
    try {
        if (!reader.read(YAML::Load(text), profile)) {
            error = reader.error();
            return false;
        }
    } catch (const YAML::Exception& e) {
        // Syntax errors and keys that are not scalars arrive as exceptions and get the same
        // message form as the reader's own.
        error = name + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg;
        return false;
    }
    out = profile;
    return true;
}

// A file that does not open is reported without a line number; an empty one is accepted and gives
// the built-in profile.
bool SandboxProfile::readFile(const std::string& path, SandboxProfile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return readText(text.str(), path, out, error);
}
