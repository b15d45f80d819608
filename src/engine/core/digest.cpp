/// Digests through OpenSSL's libcrypto, which no other file of the engine sees; hexadecimal and Base64 by hand.
#include "engine/core/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The 6-bit value of a Base64 character, or -1.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

// The span borrows the text's storage and copies nothing, so it must not outlive the characters
// behind it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string ToHex(std::span<const std::uint8_t> bytes, LetterCase letters) {
  const std::string_view digits = letters == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0xf]);
  }
  return out;
}

std::string Sha256Hex(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  // Success needs both a return of 1 and a reported length of 32; a shorter digest would otherwise
  // pass as one padded with the zeros the array starts with.
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    throw std::runtime_error("SHA-256 digest failed");
  }
  return ToHex(digest);
}

Md5Digest HmacMd5(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
  Md5Digest digest{};
  unsigned int length = 0;
  // HMAC returns null on failure and takes the key's length as an int, hence the cast. The length
  // it reports must fill all 16 bytes.
  if (HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(), &length) ==
          nullptr ||
      length != digest.size()) {
    throw std::runtime_error("HMAC-MD5 digest failed");
  }
  return digest;
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    // Up to three bytes fill a 24-bit group from the top, and missing ones stay zero. The single
    // byte 0x4D gives 0x4D0000, whose first two sextets are 19 and 16, so the text is "TQ==".
    std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
    if (count > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
    if (count > 2) group |= bytes[i + 2];
    out.push_back(Alphabet[(group >> 18) & 63]);
    out.push_back(Alphabet[(group >> 12) & 63]);
    out.push_back(count > 1 ? Alphabet[(group >> 6) & 63] : '=');
    out.push_back(count > 2 ? Alphabet[group & 63] : '=');
  }
  return out;
}

// Empty text decodes to an empty Bytes, which differs from nullopt.
std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts only in the last group. An "=" in an earlier group, or in third place with
    // another character after it, goes to SextetOf and is rejected as -1.
    const std::size_t padding = last ? (text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0) : 0;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const int sextet = j < 4 - padding ? SextetOf(text[i + j]) : 0;
      if (sextet < 0) return std::nullopt;
      group = (group << 6) | static_cast<std::uint32_t>(sextet);
    }
    // Bits that padding leaves unused must be zero, so each text has one decoding.
    if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0)) return std::nullopt;
    // "TQ==" rebuilds 0x4D0000 and yields one byte, 0x4D; "TR==" would give 0x4D1000 and has been
    // refused above.
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
    if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
  }
  return out;
}

}  // namespace Engine
