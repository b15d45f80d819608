/*
 * Implements a JSON-like value whose kind is simply the index of the alternative its variant
 * holds. The typed accessors pass through Expect before std::get, so a mismatch surfaces as
 * std::invalid_argument with both kinds named. Object operations build on Members, a vector in
 * written order, so a look-up walks it from the front. A null becomes an object or an array on its
 * first operator[] or Push.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

using MemberList = std::vector<ValueMember>;

// 2^63: the first double past the int64 range; every double below it and at or above -2^63 converts exactly.
constexpr double integerLimit = 9223372036854775808.0;

std::string MissingKey(std::string_view key) { return fmt::format("missing key \"{}\"", key); }

}  // namespace

Value Value::Object() {
  Value value;
  value._data = MemberList{};
  return value;
}

// GetKind casts the variant's index, so the order of Kind and the order of the variant's
// alternatives must stay the same.
void Value::Expect(Kind kind) const {
  if (GetKind() != kind) {
    throw std::invalid_argument(fmt::format("expected {}, found {}", KindName(kind), KindName(GetKind())));
  }
}

bool Value::AsBool() const {
  Expect(Kind::Bool);
  return std::get<bool>(_data);
}

std::int64_t Value::AsInteger() const {
  if (const auto* number = std::get_if<double>(&_data)) {
    const double whole = std::trunc(*number);
    // The range is tested before the cast because converting a double outside int64 is undefined;
    // 2^63 itself no longer fits, hence the strict upper bound. 3.0 gives 3, while 3.5, NaN and
    // infinity fall through to Expect and throw.
    if (whole == *number && whole >= -integerLimit && whole < integerLimit) return static_cast<std::int64_t>(whole);
  }
  Expect(Kind::Integer);
  return std::get<std::int64_t>(_data);
}

double Value::AsNumber() const {
  // Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
  if (const auto* integer = std::get_if<std::int64_t>(&_data)) return static_cast<double>(*integer);
  Expect(Kind::Number);
  return std::get<double>(_data);
}

const std::string& Value::AsString() const {
  Expect(Kind::String);
  return std::get<std::string>(_data);
}

const ValueArray& Value::AsArray() const {
  Expect(Kind::Array);
  return std::get<ValueArray>(_data);
}

ValueArray& Value::AsArray() {
  Expect(Kind::Array);
  return std::get<ValueArray>(_data);
}

const std::vector<ValueMember>& Value::Members() const {
  Expect(Kind::Object);
  return std::get<MemberList>(_data);
}

std::vector<ValueMember>& Value::Members() {
  Expect(Kind::Object);
  return std::get<MemberList>(_data);
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) {
  for (auto& [name, value] : Members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Adding a member can reallocate the vector, so references and pointers to other members of this
// object may not outlive the call. A value that is neither null nor an object throws from Find.
Value& Value::operator[](std::string_view key) {
  if (IsNull()) _data = MemberList{};
  if (Value* found = Find(key)) return *found;
  return Members().emplace_back(std::string(key), Value()).second;
}

const Value& Value::At(std::string_view key) const {
  const Value* found = Find(key);
  if (found == nullptr) throw std::out_of_range(MissingKey(key));
  return *found;
}

bool Value::Erase(std::string_view key) {
  auto& members = Members();
  const auto found = std::ranges::find(members, key, &ValueMember::first);
  if (found == members.end()) return false;
  // Later members shift down, which keeps the written order but invalidates pointers that Find
  // gave to them.
  members.erase(found);
  return true;
}

void Value::Push(Value value) {
  if (IsNull()) _data = ValueArray{};
  AsArray().push_back(std::move(value));
}

std::size_t Value::Size() const {
  if (const auto* array = std::get_if<ValueArray>(&_data)) return array->size();
  if (const auto* members = std::get_if<MemberList>(&_data)) return members->size();
  return 0;
}

std::string_view Value::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "bool";
    case Kind::Integer: return "integer";
    case Kind::Number: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "null";
}

bool operator==(const Value& a, const Value& b) {
  // The variant compares its index first, so integer 1 and number 1.0 differ; nested arrays come
  // back to this operator element by element.
  if (!a.IsObject() || !b.IsObject()) return a._data == b._data;
  const auto& left = a.Members();
  const auto& right = b.Members();
  if (left.size() != right.size()) return false;
  // Members written in the same order compare pairwise; only a reordered object pays for the look-ups.
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (left[i].first == right[i].first) {
      if (!(left[i].second == right[i].second)) return false;
      continue;
    }
    // With equal sizes, looking up the left names in the right is enough as long as names are
    // unique, which operator[] maintains.
    const Value* other = b.Find(left[i].first);
    if (other == nullptr || !(left[i].second == *other)) return false;
  }
  return true;
}

}  // namespace Engine
