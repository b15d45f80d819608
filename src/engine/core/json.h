#pragma once
/// Reading and writing JSON text as Values, with faults that point at the place in the file.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace Engine {

/// A fault in content text: "<source>:<line>:<column>: <what was expected>".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Containers may nest this deep and no deeper, in what is read and in what is written.
inline constexpr int maxJsonDepth = 256;

/// Parses one JSON document. Object members keep their written order and a repeated key is a fault; integers
/// are exact within int64, larger ones become numbers. Throws ContentError naming sourceName, line and column
/// (both from 1; the column counts characters).
Value ParseJson(std::string_view text, std::string_view sourceName);

/// Numbers read back exactly; NaN and infinities are written as null, and text that is not UTF-8 has its bad
/// bytes replaced by U+FFFD so that whatever is written can be read again. Throws std::invalid_argument for a
/// value nested deeper than maxJsonDepth or an object with a repeated key.
std::string WriteJson(const Value& value, bool pretty = false);

}  // namespace Engine
