#pragma once
/// Digests and byte texts for stored data: SHA-256 ids, HMAC-MD5 integrity stamps, hexadecimal and Base64.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using Md5Digest = std::array<std::uint8_t, 16>;

enum class LetterCase { Lower, Upper };

/// The bytes of a text, as they are (UTF-8 stays UTF-8).
std::span<const std::uint8_t> AsBytes(std::string_view text);

/// Two hexadecimal digits for each byte, no separators.
std::string ToHex(std::span<const std::uint8_t> bytes, LetterCase letters = LetterCase::Lower);

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::span<const std::uint8_t> data);
inline std::string Sha256Hex(std::string_view text) { return Sha256Hex(AsBytes(text)); }

Md5Digest HmacMd5(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);

/// Standard alphabet (A-Z a-z 0-9 + /) with "=" padding.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
/// Strict: a length that is a multiple of 4, padding only at the end, nothing outside the alphabet, no white space.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace Engine
