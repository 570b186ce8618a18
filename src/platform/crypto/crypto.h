#pragma once

#include <string>
#include <string_view>

/// Ciphers and random ids over bytes held in strings. Bad input throws `std::runtime_error`.
namespace overcoat::crypto {

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// AES-128 in CBC mode with PKCS#7 padding; `key` and `iv` are 16 bytes each.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

/// A random id in lower-case 8-4-4-4-12 form, drawn from the system and not from the game's seed.
std::string NewGuid();

}  // namespace overcoat::crypto
