#pragma once
/// A JSON-shaped value: what content files, preferences and records are made of, without the parser's header.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Value;
using ValueArray = std::vector<Value>;
/// Members keep the order in which they were written, so nothing depends on hashing.
using ValueMember = std::pair<std::string, Value>;

/// null, bool, integer, floating number, string, array or object. Integers stay exact up to 64 bits.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Number, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : _data(value) {}
  Value(int value) : _data(static_cast<std::int64_t>(value)) {}
  Value(std::int64_t value) : _data(value) {}
  Value(float value) : _data(static_cast<double>(value)) {}
  Value(double value) : _data(value) {}
  Value(const char* value) : _data(std::string(value)) {}
  Value(std::string value) : _data(std::move(value)) {}
  Value(std::string_view value) : _data(std::string(value)) {}
  Value(ValueArray value) : _data(std::move(value)) {}

  static Value Array() { return Value(ValueArray{}); }
  static Value Object();

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Number; }
  bool IsInteger() const { return GetKind() == Kind::Integer; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  /// Each throws std::invalid_argument naming the expected kind when the value is another.
  bool AsBool() const;
  std::int64_t AsInteger() const;  ///< Also from a number with no fraction.
  double AsNumber() const;         ///< Also from an integer.
  const std::string& AsString() const;
  const ValueArray& AsArray() const;
  ValueArray& AsArray();

  // Objects.
  const std::vector<ValueMember>& Members() const;
  std::vector<ValueMember>& Members();
  /// The member, or nullptr.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Adds the member when missing (turning a null into an object).
  Value& operator[](std::string_view key);
  /// Throws std::out_of_range naming the key when it is missing.
  const Value& At(std::string_view key) const;
  bool Erase(std::string_view key);

  /// Appends to an array (turning a null into an array).
  void Push(Value value);
  std::size_t Size() const;  ///< Elements of an array, members of an object, else 0.

  /// "null", "bool", "integer", "number", "string", "array" or "object".
  static std::string_view KindName(Kind kind);

  /// Same kind and contents (so 1 and 1.0 differ); objects compare whatever the order of their members.
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueArray, std::vector<ValueMember>> _data;
  void Expect(Kind kind) const;
};

}  // namespace Engine
