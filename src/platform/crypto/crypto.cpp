/*
 * Wraps OpenSSL for callers that keep bytes in strings. Each function sizes its result for the
 * largest possible output, lets OpenSSL write into it and then cuts it to the length reported.
 * Both AES functions share `RunAes`, and failures that OpenSSL reports become exceptions through
 * `Require`.
 */
#include "platform/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

namespace overcoat::crypto {
namespace {

constexpr std::size_t kAesBlockSize = 16;

// The values are those that `EVP_CipherInit_ex` expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The string must already have its full size, because OpenSSL writes through this pointer without
// knowing where the buffer ends.
unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key,
                   std::string_view iv) {
    // OpenSSL takes bare pointers and reads 16 bytes from each, so a shorter key or IV would be
    // read past its end.
    Require(key.size() == kAesBlockSize && iv.size() == kAesBlockSize,
            "an AES key and IV are 16 bytes each");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough. Encrypting 20 bytes writes 16 in
    // the update and 16 in the final call, 32 in all; decrypting those gives 16 and then 4.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure. The final call must come last: it writes behind the
    // `body` bytes and, when decrypting, checks the padding.
    const bool done = context != nullptr &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Input(key),
                                        Input(iv), static_cast<int>(direction)) == 1 &&
                      EVP_CipherUpdate(context.get(), Output(output), &body, Input(input),
                                       static_cast<int>(input.size())) == 1 &&
                      EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail) == 1;
    Require(done, "the data does not fit the AES key");
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the terminating zero that OpenSSL
    // writes but does not count. Five bytes need 8 + 1, and the text is then cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(
        EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    Require(context != nullptr, "out of memory");
    EVP_DecodeInit(context.get());
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    // The update returns 1 when more text may follow and 0 when it has met the end, so only a
    // negative result is an error. The final call refuses an incomplete group.
    const bool done = EVP_DecodeUpdate(context.get(), Output(bytes), &body, Input(text),
                                       static_cast<int>(text.size())) >= 0 &&
                      EVP_DecodeFinal(context.get(), Output(bytes) + body, &tail) == 1;
    Require(done, "the text is not Base64");
    bytes.resize(static_cast<std::size_t>(body + tail));
    return bytes;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    Require(RAND_bytes(bytes.data(), bytes.size()) == 1, "the system has no random numbers");
    // Version 4, variant 1: the marks of a random UUID.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const auto group = [&bytes](std::size_t first, std::size_t count) {
        // The format applies to each byte and keeps leading zeros, so the bytes 5 and 171 become
        // "05ab".
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(first, count), ""));
    };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2),
                       group(10, 6));
}

}  // namespace overcoat::crypto
