/*
 * Checks the digest text against known values, including the empty input and a UTF-8 word, then
 * checks that zero bytes count and that both overloads agree.
 */
#include "engine/io/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Reference digests (RFC 1321 test suite plus a UTF-8 text).
TEST(Md5, HexOfKnownInputs) {
  struct Case {
    std::string input;
    const char* hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", "8a669e9418750c81ab90ae159a8ec410"},  // "Привет"
  };
  for (const auto& c : cases) EXPECT_EQ(Md5::Hex(c.input), c.hex) << c.input;
}

TEST(Md5, BytesWithZerosHashLikeTheSameText) {
  const std::vector<std::uint8_t> bytes = {'a', 0, 'b'};
  // The explicit length 3 keeps the bytes after the zero; without it the string would end at "a".
  EXPECT_EQ(Md5::Hex(bytes), Md5::Hex(std::string("a\0b", 3)));
  // Fails if zeros were skipped while hashing.
  EXPECT_NE(Md5::Hex(bytes), Md5::Hex(std::string("ab")));
}

}  // namespace
}  // namespace Engine
