/*
 * Reads JNI signature text into parameter and result kinds, then uses those kinds to build,
 * convert and check the values that cross the bridge. Parsing runs left to right with one position
 * that readFieldType moves forward, and any malformed part makes the whole signature nullopt. The
 * value functions take a kind from such a parse and keep no state, so they can be called in any
 * order and from any thread.
 */
#include "platform/JniSignature.h"

namespace platform {
namespace {

// Reads one field type at `pos`; advances past it. nullopt on a malformed type.
std::optional<JniType> readFieldType(const std::string& s, std::size_t* pos) {
  // The position may already have moved when nullopt is returned, so a caller has to give up
  // rather than try again from it.
  if (*pos >= s.size()) return std::nullopt;
  const char c = s[(*pos)++];
  switch (c) {
    case 'Z':
      return JniType::Boolean;
    // JavaValue has no narrower integers, so byte, char and short are all handled as int.
    case 'B':
    case 'C':
    case 'S':
    case 'I':
      return JniType::Int;
    case 'J':
      return JniType::Long;
    case 'F':
      return JniType::Float;
    case 'D':
      return JniType::Double;
    case '[': {
      // The element type is read only to check it and step past it: "[[I" recurses twice and ends
      // after the I, while a lone "[" is refused.
      if (!readFieldType(s, pos)) return std::nullopt;
      return JniType::Other;
    }
    case 'L': {
      const std::size_t end = s.find(';', *pos);
      // Refuses a class name without its semicolon, and the empty name "L;".
      if (end == std::string::npos || end == *pos) return std::nullopt;
      const std::string name = s.substr(*pos, end - *pos);
      *pos = end + 1;
      return name == "java/lang/String" ? JniType::String : JniType::Other;
    }
    default:
      return std::nullopt;
  }
}

// Reads any numeric alternative as T, with true as 1; a string gives nullopt. Going from floating
// point to an integer drops the fraction, so 2.9 becomes 2.
template <typename T>
std::optional<T> numericValue(const JavaValue& v) {
  if (const auto* b = std::get_if<bool>(&v)) return static_cast<T>(*b ? 1 : 0);
  if (const auto* i = std::get_if<int>(&v)) return static_cast<T>(*i);
  if (const auto* l = std::get_if<long long>(&v)) return static_cast<T>(*l);
  if (const auto* f = std::get_if<float>(&v)) return static_cast<T>(*f);
  if (const auto* d = std::get_if<double>(&v)) return static_cast<T>(*d);
  return std::nullopt;
}

}  // namespace

// "(Ljava/lang/String;I)V" gives the parameters String and Int and the result Void.
std::optional<JniSignature> parseJniSignature(const std::string& signature) {
  if (signature.empty() || signature[0] != '(') return std::nullopt;
  JniSignature out;
  std::size_t pos = 1;
  while (pos < signature.size() && signature[pos] != ')') {
    const auto type = readFieldType(signature, &pos);
    if (!type) return std::nullopt;
    out.params.push_back(*type);
  }
  // The text ended before a closing parenthesis.
  if (pos >= signature.size()) return std::nullopt;
  ++pos;  // ')'
  // Void is handled here and not in readFieldType, so "V" is accepted as a result but "(V)V" is
  // refused.
  if (pos < signature.size() && signature[pos] == 'V') {
    ++pos;
    out.result = JniType::Void;
  } else {
    const auto type = readFieldType(signature, &pos);
    if (!type) return std::nullopt;
    out.result = *type;
  }
  // Text left over after the result, as in "()II", makes the signature malformed.
  if (pos != signature.size()) return std::nullopt;
  return out;
}

// The literal types matter: 0LL and 0.0f select the long long and float alternatives, which a
// reader asking for that exact type depends on.
JavaValue zeroValueOf(JniType type) {
  switch (type) {
    case JniType::Int:
      return 0;
    case JniType::Long:
      return 0LL;
    case JniType::Float:
      return 0.0f;
    case JniType::Double:
      return 0.0;
    case JniType::String:
      return std::string();
    default:
      return false;
  }
}

JavaValue coerceToType(JniType type, const JavaValue& value) {
  switch (type) {
    case JniType::Boolean:
      // Compared as a double so that 0.5 counts as true; through an int it would be cut to 0.
      if (auto v = numericValue<double>(value)) return *v != 0.0;
      break;
    case JniType::Int:
      if (auto v = numericValue<int>(value)) return *v;
      break;
    case JniType::Long:
      if (auto v = numericValue<long long>(value)) return *v;
      break;
    case JniType::Float:
      if (auto v = numericValue<float>(value)) return *v;
      break;
    case JniType::Double:
      if (auto v = numericValue<double>(value)) return *v;
      break;
    case JniType::Void:
      return false;
    default:
      break;
  }
  // A string given for a numeric kind arrives here unchanged, so the result may still be of
  // another kind than asked for.
  return value;
}

// Kinds must match exactly except for two widenings, int to long and float to double. An int does
// not fit a float parameter.
bool argumentFits(JniType type, const JavaArg& arg) {
  switch (type) {
    case JniType::Boolean:
      return std::holds_alternative<bool>(arg);
    case JniType::Int:
      return std::holds_alternative<int>(arg);
    case JniType::Long:
      return std::holds_alternative<long long>(arg) || std::holds_alternative<int>(arg);
    case JniType::Float:
      return std::holds_alternative<float>(arg);
    case JniType::Double:
      return std::holds_alternative<double>(arg) || std::holds_alternative<float>(arg);
    case JniType::String:
      return std::holds_alternative<std::string>(arg);
    default:
      // Arrays and other objects have no JavaArg alternative to compare with, so any argument is
      // let through.
      return true;
  }
}

}  // namespace platform
