/*
 * Converts a Value between its kinds and copies and compares it. Each accessor switches on
 * getType(), which is the index of the variant, and falls back to zero, false or an empty result
 * for kinds that have no sensible conversion. Text goes through locale-independent parsers that
 * accept a numeric prefix and clamp or saturate what is out of range. Vectors and maps are held
 * through unique_ptr, so copying and comparing must reach through the pointer, and both recurse
 * into nested values.
 */
#include "engine/io/Value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

// The six characters isspace() accepts in the "C" locale, spelled out so that the process locale
// has no say.
bool isCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view skipLeadingSpace(std::string_view text) {
  while (!text.empty() && isCSpace(text.front())) text.remove_prefix(1);
  return text;
}

// atoi: leading space, an optional sign, then as many digits as there are.
// Out-of-range values are clamped instead of being undefined.
int textToInt(std::string_view text) {
  text = skipLeadingSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  long long magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    magnitude = magnitude * 10 + (c - '0');
    // Stops once the result is bound to be clamped, so long digit strings cannot overflow the long
    // long. The limit is INT_MAX + 1 because "-2147483648" needs that magnitude to give INT_MIN
    // exactly; without the sign the same digits clamp to INT_MAX.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) break;
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// atof in the "C" locale whatever the process locale: the longest prefix that
// reads as a number, 0 when there is none.
double textToDouble(std::string_view text) {
  text = skipLeadingSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars takes a minus of its own, so without this test "+-5" would read as -5 instead of 0.
  // The sign is removed above because from_chars rejects a leading plus.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::invalid_argument) return 0.0;
  // Out of range: from_chars leaves value alone; atof gives 0 or ±HUGE_VAL.
  if (result.ec == std::errc::result_out_of_range) {
    const std::string_view number(text.data(), static_cast<size_t>(result.ptr - text.data()));
    const size_t exponent = number.find_first_of("eE");
    // The sign of the exponent tells which end of the range was passed: "1e-999" becomes 0 and
    // "1e999" becomes HUGE_VAL.
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                      number[exponent + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

// Casting a NaN or an out-of-range double to int is undefined behaviour, so these are settled
// first: NaN gives 0 and the rest clamp. Values in range are cut towards zero, -3.9 to -3.
int doubleToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// The type of v decides the digits: 0.1f gives "0.1", whereas widened to double first it would
// give "0.10000000149011612". to_chars writes no terminating zero, hence the end pointer.
template <typename T>
std::string shortestText(T v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

// One shared empty container per type, so the const accessors can return a reference that stays
// valid.
template <typename Container>
const Container& emptyOf() {
  static const Container empty;
  return empty;
}

// Handed out by the mutable accessors for values of another kind.
template <typename Container>
Container& scratchOf() {
  // One per thread and container type, emptied at each request. A reference from an earlier
  // request names the same object and loses its content then.
  thread_local Container scratch;
  scratch.clear();
  return scratch;
}

}  // namespace

Value::Value(ValueVector v) : data_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : data_(std::make_unique<ValueMap>(std::move(v))) {}

Value Value::fromData(ByteVector bytes) {
  Value v;
  v.data_ = std::move(bytes);
  return v;
}

// data_ starts out as null, so the assignment works on a valid object.
Value::Value(const Value& other) { *this = other; }

Value& Value::operator=(const Value& other) {
  if (this == &other) return *this;
  switch (other.getType()) {
    case Type::Vector:
      // The deep copy is complete before data_ lets go of the old content; if an allocation
      // throws, this value is unchanged.
      data_ = std::make_unique<ValueVector>(*std::get<std::unique_ptr<ValueVector>>(other.data_));
      break;
    case Type::Map:
      data_ = std::make_unique<ValueMap>(*std::get<std::unique_ptr<ValueMap>>(other.data_));
      break;
    default:
      std::visit(
          [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // visit instantiates the lambda for every alternative, the unique_ptr ones included.
            // Those cannot be copied and would not compile without this test; at run time the
            // cases above have dealt with them.
            if constexpr (std::is_copy_constructible_v<T>) data_ = held;
          },
          other.data_);
  }
  return *this;
}

Value::~Value() = default;

double Value::asDouble() const {
  switch (getType()) {
    case Type::Bool:
      return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Int:
      return std::get<int>(data_);
    case Type::Float:
      return std::get<float>(data_);
    case Type::Double:
      return std::get<double>(data_);
    case Type::String:
      return textToDouble(std::get<std::string>(data_));
    default:
      return 0.0;
  }
}

// Text is read as an integer, not by way of asDouble(): "1e3" is 1 here but 1000 there, and "true"
// is 0 although a Bool holding true is 1.
int Value::asInt() const {
  switch (getType()) {
    case Type::Bool:
      return std::get<bool>(data_) ? 1 : 0;
    case Type::Int:
      return std::get<int>(data_);
    case Type::Float:
      return doubleToInt(std::get<float>(data_));
    case Type::Double:
      return doubleToInt(std::get<double>(data_));
    case Type::String:
      return textToInt(std::get<std::string>(data_));
    default:
      return 0;
  }
}

bool Value::asBool() const {
  switch (getType()) {
    case Type::Bool:
      return std::get<bool>(data_);
    case Type::Int:
      return std::get<int>(data_) != 0;
    case Type::Float:
      return std::get<float>(data_) != 0.f;
    case Type::Double:
      return std::get<double>(data_) != 0.0;
    case Type::String: {
      const std::string& s = std::get<std::string>(data_);
      // An exact comparison, without parsing: "0.0", " 0" and "False" all count as true.
      return !(s.empty() || s == "0" || s == "false");
    }
    default:
      return false;
  }
}

std::string Value::asString() const {
  switch (getType()) {
    case Type::Bool:
      return std::get<bool>(data_) ? "true" : "false";
    case Type::Int:
      return std::to_string(std::get<int>(data_));
    case Type::Float:
      return shortestText(std::get<float>(data_));
    case Type::Double:
      return shortestText(std::get<double>(data_));
    case Type::String:
      return std::get<std::string>(data_);
    case Type::Data: {
      const ByteVector& bytes = std::get<ByteVector>(data_);
      // Byte for byte, so zero bytes are kept and the text need not be printable.
      return std::string(bytes.begin(), bytes.end());
    }
    default:
      return {};
  }
}

ByteVector Value::asData() const {
  if (getType() == Type::Data) return std::get<ByteVector>(data_);
  if (getType() == Type::String) {
    const std::string& s = std::get<std::string>(data_);
    return ByteVector(s.begin(), s.end());
  }
  return {};
}

const ValueMap& Value::asValueMap() const {
  const auto* held = std::get_if<std::unique_ptr<ValueMap>>(&data_);
  return held ? **held : emptyOf<ValueMap>();
}

ValueMap& Value::asValueMap() {
  auto* held = std::get_if<std::unique_ptr<ValueMap>>(&data_);
  return held ? **held : scratchOf<ValueMap>();
}

const ValueVector& Value::asValueVector() const {
  const auto* held = std::get_if<std::unique_ptr<ValueVector>>(&data_);
  return held ? **held : emptyOf<ValueVector>();
}

ValueVector& Value::asValueVector() {
  auto* held = std::get_if<std::unique_ptr<ValueVector>>(&data_);
  return held ? **held : scratchOf<ValueVector>();
}

// The kinds must match first: an Int 1 is not equal to a Double 1.0 or to the text "1".
bool Value::operator==(const Value& other) const {
  if (getType() != other.getType()) return false;
  switch (getType()) {
    case Type::Vector:
      // Compares the elements; comparing data_ itself would compare the pointers and find two
      // equal copies different.
      return asValueVector() == other.asValueVector();
    case Type::Map:
      return asValueMap() == other.asValueMap();
    default:
      return data_ == other.data_;
  }
}

}  // namespace engine
