/*
 * Turns a sender into text by testing which alternative it holds; the number 3.0 gives "3".
 */
#include "engine/core/Sender.h"

#include <sstream>

std::string Sender::text() const {
    if (isText()) return std::get<std::string>(value_);
    if (isNumber()) {
        std::ostringstream out;
        out << std::get<double>(value_);
        return out.str();
    }
    if (const Object* o = object()) return o->objectName();
    return "";
}
