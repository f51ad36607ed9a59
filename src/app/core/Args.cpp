/*
 * Converts plain arguments between text, number and boolean, and answers an index out of range
 * with one shared null argument.
 */
#include "app/core/Args.h"

#include "base/Text.h"

using namespace engine;

namespace app {

std::string Arg::asText() const {
    return _plain.isArray() || _plain.isObject() ? _plain.dump() : _plain.asText();
}

int Arg::asInt() const {
    return _plain.isBool() ? _plain.asBool() : _plain.asInt();
}

bool Arg::asBool() const {
    // The text test lets "TRUE" count, which is no number.
    return equalsIgnoringCase(_plain.asText(), "true") || _plain.asDouble() != 0;
}

const Arg& Args::operator[](int index) const {
    static const Arg none;
    return index >= 0 && index < size() ? _items[index] : none;
}

} // namespace app
