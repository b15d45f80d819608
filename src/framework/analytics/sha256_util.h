#pragma once
/// SHA256Util: the hashed form of a text that the analytics services are given in place of the text itself.
#include <string>
#include <string_view>

namespace Vexmoor::Analytics::SHA256Util {

/// The SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits.
std::string Hash(std::string_view value);

}  // namespace Vexmoor::Analytics::SHA256Util
