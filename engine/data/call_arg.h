#pragma once
// The optional argument of an operation called from scene data (buttons, animation events, dialogue
// event lists): nothing, an int, a float or a string.
#include <string>
#include <variant>

namespace engine {

using CallArg = std::variant<std::monostate, int, float, std::string>;

enum class ArgKind { None, Int, Float, String };

inline ArgKind arg_kind(const CallArg& a) { return static_cast<ArgKind>(a.index()); }
const char* arg_kind_name(ArgKind k);

}  // namespace engine
