/// Checks digests and byte texts against values worked out with another implementation.
#include "engine/core/digest.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Compares hash, keyed hash and Base64 results with fixed expected texts, then checks that
// decoding undoes encoding and refuses malformed input. The helper's 256 bytes, one of each value,
// show that zero bytes and bytes above 127 pass through both HmacMd5 and Base64 unharmed.
Bytes AllByteValues() {
  Bytes bytes(256);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

TEST(Digest, Sha256) {
  struct Case {
    std::string text;
    const char* hex;
  };
  // The third text is split in two because a hex escape takes in as many hex digits as follow it:
  // joined, the final e would become part of \x9f.
  const std::vector<Case> cases = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"Gr\xc3\xbc\xc3\x9f"
       "e",
       "f83e039796c6453a10f5519e39fd113901572316a1a8ea07cb525d2801dfd074"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.text), c.hex) << c.text.size();
}

TEST(Digest, HmacMd5) {
  const auto key = AsBytes("1234567890");
  struct Case {
    Bytes data;
    const char* hex;
    const char* base64;
  };
  const std::string saved = "{\"score\":\"12\"}";
  const std::vector<Case> cases = {
      {{}, "defe0806e4edf12f6fbd455023bc9db4", "3v4IBuTt8S9vvUVQI7ydtA=="},
      {Bytes(saved.begin(), saved.end()), "166d51f0e5ab034144e074e010905b67", "Fm1R8OWrA0FE4HTgEJBbZw=="},
      {AllByteValues(), "57b02efa7de49e90318aa3bb7d84b600", "V7Au+n3knpAxiqO7fYS2AA=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHex(HmacMd5(key, c.data)), c.hex);
    EXPECT_EQ(Base64Encode(HmacMd5(key, c.data)), c.base64);
  }
  EXPECT_EQ(ToHex(HmacMd5(key, {}), LetterCase::Upper), "DEFE0806E4EDF12F6FBD455023BC9DB4");
  // A key longer than the block is hashed first.
  EXPECT_EQ(ToHex(HmacMd5(AsBytes(std::string(100, 'k')), AsBytes("data"))), "38a034384b6cbf08275f34dc859e6d6b");
}

TEST(Digest, Base64RoundTrips) {
  struct Case {
    Bytes bytes;
    const char* text;
  };
  // The lengths cover both paddings and none, and the last row's bytes bring out the signs + and
  // /.
  const std::vector<Case> cases = {
      {{}, ""},
      {{'f'}, "Zg=="},
      {{'f', 'o'}, "Zm8="},
      {{'f', 'o', 'o'}, "Zm9v"},
      {{'f', 'o', 'o', 'b'}, "Zm9vYg=="},
      {{'f', 'o', 'o', 'b', 'a'}, "Zm9vYmE="},
      {{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"},
      {{0, 255, 254, 1}, "AP/+AQ=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
  }
  const Bytes all = AllByteValues();
  // 256 is 3 * 85 + 1, so the text ends in a padded group.
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Digest, Base64RejectsMalformedText) {
  // "Zh==" and "Zm9=" have the right shape but leave bits set that belong to no byte: h is 33, or
  // 100001, and only its top two bits are used. Refusing them leaves one accepted text for each
  // run of bytes.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm9*", "====", "Zh==", "Zm9=", "=m9v"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace Engine
