#pragma once
// A dynamically typed value as stored in property lists: text, numbers,
// booleans, raw bytes, dictionaries and arrays. Conversions between the kinds
// follow the C library's atoi/atof rules for text ("12abc" is 12, "" is 0),
// so a saved number can be read back whatever kind it was stored as.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
/// Ordered by key so that a written file is the same for the same content.
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;
using ByteVector = std::vector<uint8_t>;

class Value {
 public:
  enum class Type { Null, Bool, Int, Float, Double, String, Data, Vector, Map };

  Value() = default;
  explicit Value(bool v) : data_(v) {}
  explicit Value(int v) : data_(v) {}
  explicit Value(float v) : data_(v) {}
  explicit Value(double v) : data_(v) {}
  explicit Value(const char* v) : data_(std::string(v ? v : "")) {}
  explicit Value(std::string v) : data_(std::move(v)) {}
  explicit Value(ValueVector v);
  explicit Value(ValueMap v);
  /// Raw bytes (a property list's <data>).
  static Value fromData(ByteVector bytes);

  Value(const Value& other);
  Value(Value&& other) noexcept = default;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept = default;
  ~Value();

  Type getType() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return getType() == Type::Null; }

  int asInt() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  /// Numbers are true when not zero; text is false when "", "0" or "false".
  bool asBool() const;
  /// Numbers in their shortest exact form ("5000", "0.5"); bytes as they are.
  std::string asString() const;
  /// Bytes of a data value, or the text of a string value.
  ByteVector asData() const;

  /// The map or vector held; an empty one when the value is of another kind.
  /// The mutable forms hand out a scratch object for other kinds: changes to
  /// it are not kept in this value.
  const ValueMap& asValueMap() const;
  ValueMap& asValueMap();
  const ValueVector& asValueVector() const;
  ValueVector& asValueVector();

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

 private:
  // The alternatives' order is the order of Type.
  using Storage = std::variant<std::monostate, bool, int, float, double, std::string, ByteVector,
                               std::unique_ptr<ValueVector>, std::unique_ptr<ValueMap>>;
  Storage data_;
};

}  // namespace engine
