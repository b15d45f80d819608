#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Walks the text for the parser and leaves behind how far it has read, so that a fault found in a callback
// (where the parser tells no position) can still name its place.
class ReadingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  ReadingIterator() = default;
  ReadingIterator(const char* at, const char** readUpTo) : _at(at), _readUpTo(readUpTo) {}

  reference operator*() const { return *_at; }
  ReadingIterator& operator++() {
    ++_at;
    if (_readUpTo != nullptr) *_readUpTo = _at;
    return *this;
  }
  ReadingIterator operator++(int) {
    ReadingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const ReadingIterator& other) const { return _at == other._at; }

 private:
  const char* _at = nullptr;
  const char** _readUpTo = nullptr;  // Not owned: the parse that made this iterator keeps it.
};

// The part of the library's message that says what was wrong, without its code and position.
std::string Describe(const nlohmann::json::exception& error) {
  std::string_view text = error.what();
  if (const auto code = text.find("] "); code != std::string_view::npos) text.remove_prefix(code + 2);
  if (text.starts_with("parse error")) {
    if (const auto place = text.find(": "); place != std::string_view::npos) text.remove_prefix(place + 2);
  }
  if (text.starts_with("syntax error")) {
    if (const auto context = text.find(" - "); context != std::string_view::npos) text.remove_prefix(context + 3);
  }
  // What was last read runs back to the start of the value and may hold the very bytes that were wrong; the
  // line and column say more.
  std::string described(text);
  if (const auto read = described.find("; last read: '"); read != std::string::npos) {
    const auto end = described.find("'; ", read + 14);
    described.erase(read, end == std::string::npos ? std::string::npos : end + 1 - read);
  }
  return described;
}

// Builds the Value from the parser's events with a stack of its own, so hostile nesting costs no recursion.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  Builder(std::string_view text, std::string_view sourceName, const char* const* readUpTo)
      : _text(text), _sourceName(sourceName), _readUpTo(readUpTo) {}

  bool null() override { return Add(Value()); }
  bool boolean(bool value) override { return Add(Value(value)); }
  bool number_integer(number_integer_t value) override { return Add(Value(static_cast<std::int64_t>(value))); }
  bool number_unsigned(number_unsigned_t value) override {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Add(Value(static_cast<std::int64_t>(value)));
    }
    return Add(Value(static_cast<double>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(Value(value)); }
  bool string(string_t& value) override { return Add(Value(std::move(value))); }
  bool binary(binary_t&) override { return false; }  // JSON text has no binary values.

  bool start_object(std::size_t) override { return Begin(Value::Object()); }
  bool key(string_t& name) override {
    Open& object = _open.back();
    if (!object.keys.insert(name).second) throw Fault(KeyStart(), fmt::format("duplicate key \"{}\"", name));
    object.key = std::move(name);
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override { return Begin(Value::Array()); }
  bool end_array() override { return End(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
    // The position counts characters read, the offending one included.
    throw Fault(position > 0 ? position - 1 : 0, Describe(error));
  }

  Value Take() { return std::move(_result); }

  ContentError Fault(std::size_t offset, std::string_view what) const {
    offset = std::min(offset, _text.size());
    const std::string_view before = _text.substr(0, offset);
    const auto line = 1 + std::ranges::count(before, '\n');
    const auto lineStart = before.rfind('\n');
    const std::string_view lineText = lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    // UTF-8 continuation bytes belong to the character before them.
    const auto column = 1 + std::ranges::count_if(lineText, [](char c) { return (c & 0xC0) != 0x80; });
    return ContentError(fmt::format("{}:{}:{}: {}", _sourceName, line, column, what));
  }

 private:
  struct Open {
    Value container;
    std::string key;                          // Of the member whose value comes next.
    std::set<std::string, std::less<>> keys;  // Every key so far, to refuse a repeat.
  };

  std::size_t ReadOffset() const { return static_cast<std::size_t>(*_readUpTo - _text.data()); }

  // When a key is reported the parser has just read its closing quote; the opening one is the nearest quote
  // before it that no backslash escapes.
  std::size_t KeyStart() const {
    std::size_t at = ReadOffset() - 1;
    while (at > 0) {
      --at;
      if (_text[at] != '"') continue;
      std::size_t backslashes = 0;
      while (backslashes < at && _text[at - 1 - backslashes] == '\\') ++backslashes;
      if (backslashes % 2 == 0) break;
    }
    return at;
  }

  bool Add(Value value) {
    if (_open.empty()) {
      _result = std::move(value);
      return true;
    }
    Open& parent = _open.back();
    if (parent.container.IsArray()) {
      parent.container.AsArray().push_back(std::move(value));
    } else {
      parent.container.Members().emplace_back(std::move(parent.key), std::move(value));
    }
    return true;
  }

  bool Begin(Value container) {
    if (_open.size() >= static_cast<std::size_t>(maxJsonDepth)) {
      // The parser has just read the opening bracket.
      throw Fault(ReadOffset() - 1, fmt::format("expected at most {} levels of nesting", maxJsonDepth));
    }
    _open.push_back({std::move(container)});
    return true;
  }

  bool End() {
    Value done = std::move(_open.back().container);
    _open.pop_back();
    return Add(std::move(done));
  }

  std::string_view _text;
  std::string_view _sourceName;
  const char* const* _readUpTo;
  std::vector<Open> _open;
  Value _result;
};

// The length of the well-formed UTF-8 sequence starting at text[at], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // Overlong forms.
    if (lead == 0xED) high = 0x9F;  // Surrogates.
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // Overlong forms.
    if (lead == 0xF4) high = 0x8F;  // Past U+10FFFF.
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

class Writer {
 public:
  explicit Writer(bool pretty) : _pretty(pretty) {}

  // depth counts the containers around value.
  void Write(const Value& value, int depth) {
    switch (value.GetKind()) {
      case Value::Kind::Null: _out += "null"; return;
      case Value::Kind::Bool: _out += value.AsBool() ? "true" : "false"; return;
      case Value::Kind::Integer: WriteInteger(value.AsInteger()); return;
      case Value::Kind::Number: WriteNumber(value.AsNumber()); return;
      case Value::Kind::String: WriteString(value.AsString()); return;
      case Value::Kind::Array: WriteArray(value.AsArray(), depth); return;
      case Value::Kind::Object: WriteObject(value.Members(), depth); return;
    }
  }

  std::string Take() { return std::move(_out); }

 private:
  void WriteInteger(std::int64_t integer) {
    char buffer[24];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), integer).ptr;
    _out.append(buffer, end);
  }

  void WriteNumber(double number) {
    if (!std::isfinite(number)) {
      _out += "null";
      return;
    }
    char buffer[32];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), number).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    _out += text;
    // Without a point or an exponent it would read back as an integer.
    if (text.find_first_of(".e") == std::string_view::npos) _out += ".0";
  }

  void WriteString(std::string_view text) {
    _out += '"';
    for (std::size_t at = 0; at < text.size();) {
      const char c = text[at];
      const std::size_t length = Utf8Length(text, at);
      if (length == 0) {
        _out += "\uFFFD";
        ++at;
        continue;
      }
      at += length;
      if (length > 1) {
        _out.append(text.substr(at - length, length));
        continue;
      }
      switch (c) {
        case '"': _out += "\\\""; break;
        case '\\': _out += "\\\\"; break;
        case '\b': _out += "\\b"; break;
        case '\f': _out += "\\f"; break;
        case '\n': _out += "\\n"; break;
        case '\r': _out += "\\r"; break;
        case '\t': _out += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            _out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
          } else {
            _out += c;
          }
      }
    }
    _out += '"';
  }

  void WriteArray(const ValueArray& items, int depth) {
    CheckDepth(depth);
    _out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) _out += ',';
      NewLine(depth + 1);
      Write(items[i], depth + 1);
    }
    if (!items.empty()) NewLine(depth);
    _out += ']';
  }

  void WriteObject(const std::vector<ValueMember>& members, int depth) {
    CheckDepth(depth);
    std::set<std::string_view> keys;
    _out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
      const auto& [name, value] = members[i];
      // A repeated key would make the text unreadable to ParseJson.
      if (!keys.insert(name).second) throw std::invalid_argument(fmt::format("duplicate key \"{}\"", name));
      if (i > 0) _out += ',';
      NewLine(depth + 1);
      WriteString(name);
      _out += _pretty ? ": " : ":";
      Write(value, depth + 1);
    }
    if (!members.empty()) NewLine(depth);
    _out += '}';
  }

  static void CheckDepth(int depth) {
    if (depth >= maxJsonDepth) {
      throw std::invalid_argument(fmt::format("expected at most {} levels of nesting", maxJsonDepth));
    }
  }

  void NewLine(int depth) {
    if (!_pretty) return;
    _out += '\n';
    _out.append(static_cast<std::size_t>(depth) * 2, ' ');
  }

  bool _pretty;
  std::string _out;
};

}  // namespace

Value ParseJson(std::string_view text, std::string_view sourceName) {
  const char* readUpTo = text.data();
  Builder builder(text, sourceName, &readUpTo);
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the parse ends at last, not at a terminator.
  const ReadingIterator first(text.data(), &readUpTo);
  const ReadingIterator last(text.data() + text.size(), nullptr);
  if (!Json::sax_parse(first, last, &builder)) throw builder.Fault(text.size(), "expected JSON text");
  return builder.Take();
}

std::string WriteJson(const Value& value, bool pretty) {
  Writer writer(pretty);
  writer.Write(value, 0);
  return writer.Take();
}

}  // namespace Engine
