/*
 * Turns number lists and hex text into floats and colours. A mismatch is reported to the read
 * context and gives false.
 */
#include "engine/core/FieldCodec.h"

#include <cstdlib>

bool readFloats(const Value& v, float* out, int count, FieldReadContext& c) {
    if (!v.isList() || static_cast<int>(v.items().size()) != count) {
        c.error(v, "expected a list of " + std::to_string(count) + " numbers, found " + v.describe());
        return false;
    }
    // Elements are written as they pass, so a bad third number leaves the first two already
    // changed in out.
    for (int i = 0; i < count; ++i) {
        const auto d = v.items()[static_cast<size_t>(i)].asNumber();
        if (!d) {
            c.error(v, "expected a number, found " + v.items()[static_cast<size_t>(i)].describe());
            return false;
        }
        if (!fitsFloat<float>(*d)) {
            c.error(v, "the number " + v.items()[static_cast<size_t>(i)].describe() + " is out of range");
            return false;
        }
        out[i] = static_cast<float>(*d);
    }
    return true;
}

namespace {

bool readHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float parts[4] = {0, 0, 0, 1};
    // Seven characters give three pairs and nine give four. #FF8000 becomes 1, 128/255 (about
    // 0.502) and 0, with alpha left at 1.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        char* end = nullptr;
        const std::string pair = text.substr(1 + i * 2, 2);
        const long n = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0') return false;
        parts[i] = static_cast<float>(n) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace

bool FieldCodec<Color>::read(const Value& v, Color& out, FieldReadContext& c) {
    if (v.isScalar()) {
        if (readHexColor(v.text(), out)) return true;
        c.error(v, "expected a colour as #RRGGBB, #RRGGBBAA or [r, g, b, a], found " + v.describe());
        return false;
    }
    // A list of any length but four is read as three numbers, so a list of five is reported as
    // needing 3. The local array keeps out unchanged when the read fails.
    const bool hasAlpha = v.isList() && v.items().size() == 4;
    float parts[4] = {0, 0, 0, 1};
    if (!readFloats(v, parts, hasAlpha ? 4 : 3, c)) return false;
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}
