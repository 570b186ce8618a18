/*
 * Encrypts and decrypts text through one shared helper, Run, which takes the cipher as an argument
 * and reads the key and IV from the current settings at each call. The input is tested first, then
 * the key, then the IV, and the first empty one is named in the exception.
 */
#include "services/compliance/aes.h"

#include <stdexcept>

#include "platform/crypto/crypto.h"
#include "platform/device/services_settings.h"

namespace overcoat {
namespace {

std::string_view Required(std::string_view text, const std::string& name) {
    if (text.empty()) {
        throw std::invalid_argument(name + " is empty");
    }
    return text;
}

template <class Cipher>
std::string Run(Cipher cipher, std::string_view input) {
    const ServicesSettings& settings = ServicesSettings::Current();
    const std::string_view key = Required(settings.appCodeKey, "Key");
    return cipher(input, key, Required(settings.appCodeIv, "IV"));
}

}  // namespace

std::string AES::DecryptString(std::string_view cipherStr) {
    const std::string bytes = crypto::FromBase64(cipherStr);
    return Run(crypto::DecryptAes, Required(bytes, "cipherText"));
}

std::string AES::EncryptString(std::string_view plainText) {
    return crypto::ToBase64(Run(crypto::EncryptAes, Required(plainText, "plainText")));
}

}  // namespace overcoat
