#pragma once

#include <string>
#include <string_view>

namespace overcoat {

/// The text cipher that opens the publisher's app code: AES-128-CBC, written as Base64, under the
/// settings `appCodeKey` and `appCodeIv`. Both ways throw on anything missing or unreadable.
class AES {
public:
    static std::string DecryptString(std::string_view cipherStr);
    static std::string EncryptString(std::string_view plainText);
};

}  // namespace overcoat
