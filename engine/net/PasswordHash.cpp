/*
 * Turns a password into a salted digest and checks later tries against it. Create draws a fresh
 * salt and stores what Derive returns; Matches runs Derive again with that salt and compares the
 * two digests. Both throw when OpenSSL reports a failure.
 */
#include "engine/net/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Engine::Net {

PasswordHash PasswordHash::Create(std::string_view password) {
  PasswordHash hash;
  // An empty password draws no salt and leaves _isSet false, so Matches accepts every try.
  if (password.empty()) return hash;
  if (RAND_bytes(hash._salt.data(), static_cast<int>(hash._salt.size())) != 1)
    throw std::runtime_error("secure random generator failed");
  hash._digest = Derive(password, hash._salt);
  hash._isSet = true;
  return hash;
}

bool PasswordHash::Matches(std::string_view password) const {
  if (!_isSet) return true;
  const Digest tried = Derive(password, _salt);
  return CRYPTO_memcmp(tried.data(), _digest.data(), tried.size()) == 0;
}

PasswordHash::Digest PasswordHash::Derive(std::string_view password, const std::array<std::uint8_t, 16>& salt) {
  Digest out{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        kIterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
    throw std::runtime_error("password hashing failed");
  return out;
}

}  // namespace Engine::Net
