/*
 * Turns the bytes of an undamaged file into one damaged variant, taking each decision from the
 * caller's generator. Mutate chooses between damage that understands the format and blind edits of
 * bytes, and falls back to the blind kind when JSON does not parse. JSON damage parses the text,
 * gathers pointers to its values, changes one of them and writes the document out again; what the
 * writer could not express is spliced into the written text through a placeholder. Because the
 * draws share one generator, adding, dropping or reordering a draw or a table entry changes the
 * damage that a given state leads to.
 */
#include "tests/robustness/bad_files_mutator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include "engine/core/json.h"

namespace BadFiles {

namespace {

using Random = std::mt19937_64;

// Gives an index from 0 to bound - 1. A zero bound returns 0 without a draw, since bound - 1 would
// wrap to the largest size; callers that index with the result must still rule out an empty
// container.
std::size_t Below(Random& random, std::size_t bound) {
  return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

template <class T, std::size_t N>
const T& Pick(Random& random, const std::array<T, N>& items) {
  return items[Below(random, N)];
}

// Stands in for a value that no Value can hold, replaced in the written text.
constexpr std::string_view placeholder = "\"@@bad-files-splice@@\"";

// Kept as text so that each reaches the file exactly as spelled. Several sit one step past an
// integer's range: 2147483648 and -2147483649 for 32 bits signed, 4294967296 and
// 18446744073709551616 for 32 and 64 bits unsigned. 1e999 overflows a double, and 1e-320 is below
// its normal range.
constexpr std::array<std::string_view, 16> extremeNumbers = {"1e308",
                                                             "-1e308",
                                                             "1e999",
                                                             "-1e999",
                                                             "9223372036854775807",
                                                             "-9223372036854775808",
                                                             "18446744073709551616",
                                                             "2147483648",
                                                             "-2147483649",
                                                             "4294967296",
                                                             "-1",
                                                             "-0.0",
                                                             "1e-320",
                                                             "123456789012",
                                                             "-100000",
                                                             "0"};
constexpr std::array<std::string_view, 10> numberTexts = {"NaN", "nan",   "-NaN", "Infinity", "-Infinity",
                                                          "inf", "1e999", "0x10", "1,5",      ""};
// The entry with a NUL inside needs its length spelled out: 10 characters for "templates/", 5 for
// "drone", 1 for the NUL and 5 for ".json" make 21. Without it the view would end at the NUL and
// be a plain "templates/drone".
constexpr std::array<std::string_view, 12> climbingPaths = {"..",
                                                            "../build",
                                                            "../../../../etc/passwd",
                                                            "/etc/passwd",
                                                            "templates/../../outside",
                                                            "templates/./drone",
                                                            "data//game_settings",
                                                            "C:\\Windows\\win.ini",
                                                            "templates/",
                                                            "/",
                                                            std::string_view("templates/drone\0.json", 21),
                                                            "~/.ssh/id_rsa"};

// Lists a value before its children, so the root comes first and the list is never empty. The
// pointers lead into the document itself: they hold only while the document lives and its
// containers are not changed.
void Collect(Engine::Value& value, std::vector<Engine::Value*>& nodes) {
  nodes.push_back(&value);
  if (value.IsArray()) {
    for (Engine::Value& item : value.AsArray()) Collect(item, nodes);
  } else if (value.IsObject()) {
    for (auto& [key, member] : value.Members()) Collect(member, nodes);
  }
}

std::string Nested(std::size_t depth, bool objects) {
  std::string text;
  // A level costs two characters as an array and six as an object, five to open and one to close;
  // the rest covers the 0 in the middle. Depth 2 gives [[0]] or {"a":{"a":0}}.
  text.reserve(depth * (objects ? 6 : 2) + 2);
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
  text += "0";
  for (std::size_t i = 0; i < depth; ++i) text += objects ? "}" : "]";
  return text;
}

// The written document with the placeholder replaced by splice.
std::string Splice(const Engine::Value& document, std::string_view splice) {
  std::string text = Engine::WriteJson(document, true);
  // The search includes the quotation marks, so they go too and splice lands as a bare token. Only
  // the first match is replaced, which suffices because callers plant the placeholder in one
  // value.
  if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), splice);
  return text;
}

std::optional<Mutation> MutateJson(std::string_view original, std::string_view selfPath, Random& random) {
  Engine::Value document;
  try {
    document = Engine::ParseJson(original, "original");
  } catch (const std::exception&) {
    // No value has been drawn here yet; the caller goes on to blind damage.
    return std::nullopt;
  }
  std::vector<Engine::Value*> nodes;
  Collect(document, nodes);
  // The root can be drawn as well, in which case the damage replaces the whole document.
  Engine::Value& node = *nodes[Below(random, nodes.size())];
  // The seventh choice exists only for a template, as it needs a path by which the file can place
  // itself.
  const std::size_t choice = Below(random, selfPath.empty() ? 6 : 7);
  switch (choice) {
    case 0: {  // A value of another kind.
      static const std::array<Engine::Value, 7> others = {
          Engine::Value(),        Engine::Value(true),
          Engine::Value(7),       Engine::Value(2.5),
          Engine::Value("text"),  Engine::Value(Engine::ValueArray{Engine::Value(1), Engine::Value("x")}),
          Engine::Value::Object()};
      const std::size_t pick = Below(random, others.size());
      // Assigning drops whatever the node held, so pointers in nodes to values beneath it must not
      // be used afterwards.
      node = others[pick];
      return Mutation{Engine::WriteJson(document, true), fmt::format("wrong type ({})", pick)};
    }
    case 1: {  // A number far out of range.
      const std::string_view number = Pick(random, extremeNumbers);
      // The quotation marks are cut off because the writer adds its own; the written text then
      // matches the placeholder in full.
      node = Engine::Value(std::string(placeholder.substr(1, placeholder.size() - 2)));
      return Mutation{Splice(document, number), fmt::format("number {}", number)};
    }
    case 2: {  // Text where a number should be, or a bare word that is no JSON at all.
      const std::string_view text = Pick(random, numberTexts);
      // An empty text always stays quoted. The coin comes first in the condition so that it is
      // drawn for an empty text too.
      const bool bare = Below(random, 2) == 0 && !text.empty();
      node = Engine::Value(std::string(placeholder.substr(1, placeholder.size() - 2)));
      return Mutation{Splice(document, bare ? std::string(text) : fmt::format("\"{}\"", text)),
                      fmt::format("number text {}{}", text, bare ? " bare" : "")};
    }
    case 3: {  // Nesting past every limit, or right at it.
      // The depth counts from the chosen node, and the levels around it add to it. Directly inside
      // a root object, 255 makes 256 levels in total, while 256 makes 257.
      static constexpr std::array<std::size_t, 5> depths = {100000, 100000, 300, 256, 255};
      const std::size_t depth = depths[Below(random, depths.size())];
      const bool objects = Below(random, 2) == 0;
      node = Engine::Value(std::string(placeholder.substr(1, placeholder.size() - 2)));
      return Mutation{Splice(document, Nested(depth, objects)), fmt::format("nesting {}", depth)};
    }
    case 4: {  // A path that leaves the assets folder, in any text.
      std::vector<Engine::Value*> texts;
      for (Engine::Value* each : nodes) {
        if (each->IsString()) texts.push_back(each);
      }
      // Any string in the document may be hit, not just those that hold paths. A document without
      // strings uses the node drawn earlier.
      Engine::Value& target = texts.empty() ? node : *texts[Below(random, texts.size())];
      const std::string_view path = Pick(random, climbingPaths);
      target = Engine::Value(std::string(path));
      return Mutation{Engine::WriteJson(document, true), fmt::format("path {}", path)};
    }
    case 5: {  // A member removed, or an array emptied.
      if (node.IsObject() && node.Size() > 0) {
        auto& members = node.Members();
        const std::size_t at = Below(random, members.size());
        // Copied before the erase, which would leave a reference to the key dangling.
        const std::string key = members[at].first;
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(at));
        return Mutation{Engine::WriteJson(document, true), fmt::format("member {} removed", key)};
      }
      // Reached for arrays, but also for scalars and for objects without members: each becomes an
      // empty array.
      node = Engine::Value::Array();
      return Mutation{Engine::WriteJson(document, true), "emptied"};
    }
    default: {  // A template that places itself, at its root or in a child.
      Engine::Value self = Engine::Value::Object();
      self["template"] = Engine::Value(std::string(selfPath));
      if (document.IsObject() && Below(random, 2) == 0) {
        document["template"] = Engine::Value(std::string(selfPath));
        return Mutation{Engine::WriteJson(document, true), "places itself at its root"};
      }
      if (document.IsObject()) {
        Engine::Value& children = document["children"];
        // Covers both a template that had no children and one whose member is of another kind;
        // existing children in an array are kept.
        if (!children.IsArray()) children = Engine::Value::Array();
        self["name"] = Engine::Value("Again");
        children.Push(std::move(self));
      }
      return Mutation{Engine::WriteJson(document, true), "places itself in a child"};
    }
  }
}

Mutation MutateLines(std::string_view original, Random& random) {
  std::vector<std::string> lines;
  // Running up to and including the size keeps the empty piece after a final newline: "a\n" splits
  // into "a" and "", and joining them restores the text. An empty file gives one empty line, so
  // there is always a line to draw.
  for (std::size_t start = 0; start <= original.size();) {
    const std::size_t end = std::min(original.find('\n', start), original.size());
    lines.emplace_back(original.substr(start, end - start));
    start = end + 1;
  }
  std::string& line = lines[Below(random, lines.size())];
  std::vector<std::pair<std::size_t, std::size_t>> words;  // start, length
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.emplace_back(start, end - start);
    at = end;
  }
  std::string how;
  switch (Below(random, 3)) {
    case 0:
      // A blank line has no word to replace and falls through to being repeated.
      if (!words.empty()) {
        const auto [start, length] = words[Below(random, words.size())];
        const std::string_view number =
            Below(random, 2) == 0 ? Pick(random, extremeNumbers) : Pick(random, numberTexts);
        // The empty entry of numberTexts removes the word and leaves the blanks around it.
        line.replace(start, length, number);
        how = fmt::format("word {}", number);
        break;
      }
      [[fallthrough]];
    case 1: {
      // A copy is needed because push_back may move the vector's storage and leave line dangling.
      // The repeats go to the end of the file, not beside the original.
      const std::string copy = line;
      const std::size_t times = 1 + Below(random, 2000);
      for (std::size_t i = 0; i < times; ++i) lines.push_back(copy);
      how = fmt::format("line repeated {} times", times);
      break;
    }
    default:
      line = std::string(1 + Below(random, 70000), static_cast<char>('0' + Below(random, 10)));
      how = "one long line";
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return Mutation{std::move(text), std::move(how)};
}

// Damage that knows nothing of the format.
Mutation MutateBytes(std::string_view original, Shape shape, Random& random) {
  std::string bytes(original);
  const std::size_t choice = Below(random, shape == Shape::Binary ? 6 : 5);
  switch (choice) {
    case 0: {
      // The bound is one more than the size, so any length from nothing to the whole file can come
      // up.
      const std::size_t length = Below(random, bytes.size() + 1);
      bytes.resize(length);
      return Mutation{std::move(bytes), fmt::format("cut to {} bytes", length)};
    }
    case 1: {
      const std::size_t count = 1 + Below(random, 4);
      // An empty file has no byte to flip, so the loop ends before indexing.
      for (std::size_t i = 0; i < count && !bytes.empty(); ++i) {
        // The bit is drawn before the place: kept fixtures name cases by number, so the order of draws is fixed.
        const unsigned bit = 1u << Below(random, 8);
        char& byte = bytes[Below(random, bytes.size())];
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ bit);
      }
      return Mutation{std::move(bytes), fmt::format("{} bits flipped", count)};
    }
    case 2: {
      // Characters that JSON gives a meaning, then a NUL, a newline and two bytes that break
      // UTF-8: 0xFF never occurs in it, and 0xC3 needs a continuation byte after it.
      static constexpr std::array<char, 12> special = {'{', '}', '[',  ']',  '"',    '\\',
                                                       ',', ':', '\0', '\n', '\xff', '\xc3'};
      const std::size_t count = 1 + Below(random, 16);
      const std::size_t at = Below(random, bytes.size() + 1);
      std::string inserted;
      for (std::size_t i = 0; i < count; ++i) {
        inserted += Below(random, 2) == 0 ? Pick(random, special) : static_cast<char>(Below(random, 256));
      }
      bytes.insert(at, inserted);
      return Mutation{std::move(bytes), fmt::format("{} bytes inserted at {}", count, at)};
    }
    case 3: {
      const std::size_t at = Below(random, bytes.size() + 1);
      const std::size_t count = 1 + Below(random, 64);
      // erase stops at the end of the file, so fewer than count bytes may go.
      bytes.erase(at, count);
      return Mutation{std::move(bytes), fmt::format("{} bytes removed at {}", count, at)};
    }
    case 4: {
      const std::size_t at = Below(random, bytes.size() + 1);
      // at is at most the size, so the subtraction cannot wrap; at the very end the chunk is
      // empty.
      const std::size_t count = std::min<std::size_t>(1 + Below(random, 512), bytes.size() - at);
      const std::string chunk = bytes.substr(at, count);
      const std::size_t times = 1 + Below(random, 8);
      // The original chunk stays in place, so it ends up times + 1 in a row: "abcd" with at 1,
      // count 2 and times 2 becomes "abcbcbcd".
      for (std::size_t i = 0; i < times; ++i) bytes.insert(at, chunk);
      return Mutation{std::move(bytes), fmt::format("{} bytes at {} repeated {} times", count, at, times)};
    }
    default: {  // A field of a header (sizes, counts, offsets) set to an extreme.
      static constexpr std::array<std::uint32_t, 6> extremes = {0u,          0xFFFFFFFFu, 0x7FFFFFFFu,
                                                                0x80000000u, 1u,          0x00010000u};
      const std::uint32_t value = Pick(random, extremes);
      // Widths 1 and 2 take only the low bytes of value, so 0x80000000 and 0x00010000 then write
      // zeros.
      const std::size_t width = std::array<std::size_t, 3>{1, 2, 4}[Below(random, 3)];
      // Keeps to the first 96 bytes, or to the whole of a shorter file. An empty file gives 0, and
      // the loop below then writes nothing.
      const std::size_t at = Below(random, std::min<std::size_t>(bytes.size(), 96));
      for (std::size_t i = 0; i < width && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * (Below(random, 2) == 0 ? i : width - 1 - i))) & 0xFF);
      }
      return Mutation{std::move(bytes), fmt::format("header {} bytes at {} set to {:#x}", width, at, value)};
    }
  }
}

}  // namespace

// The coin is tossed only for the Json and Lines shapes; a binary file goes straight to
// MutateBytes without a draw here.
Mutation Mutate(std::string_view original, Shape shape, std::string_view selfPath, Random& random) {
  // Structured damage half the time where the shape allows it; the rest is blind.
  if (shape == Shape::Json && Below(random, 2) == 0) {
    if (auto mutation = MutateJson(original, selfPath, random)) return *std::move(mutation);
  }
  if (shape == Shape::Lines && Below(random, 2) == 0) return MutateLines(original, random);
  return MutateBytes(original, shape, random);
}

}  // namespace BadFiles
