/*
 * Encrypts and decrypts whole strings with OpenSSL, hashes them with MD5 and turns them into
 * Base64 and back. The four cipher functions differ in the cipher and direction they hand to one
 * shared routine, which checks key and vector, sets up a context and runs the text through in a
 * single pass. That routine and the digest first see to it that the providers are loaded; Base64
 * needs none. Malformed input to a decoder comes back as an empty optional, while a misused key or
 * a missing algorithm throws.
 */
#include "engine/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

// The values are those that EVP_CipherInit_ex expects for its last argument: 1 encrypts, 0
// decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// DES lives in the legacy provider, and loading one provider by hand switches the automatic default off.
void LoadProviders() {
    using Provider = std::unique_ptr<OSSL_PROVIDER, decltype(&OSSL_PROVIDER_unload)>;
    // Being static, both load on the first call and stay loaded until the program ends, so later
    // calls cost next to nothing.
    static const Provider legacy(OSSL_PROVIDER_load(nullptr, "legacy"), OSSL_PROVIDER_unload);
    static const Provider standard(OSSL_PROVIDER_load(nullptr, "default"), OSSL_PROVIDER_unload);
}

std::optional<std::string> Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                               std::string_view key, std::string_view iv) {
    // OpenSSL takes bare pointers and would read past a short key. ECB has a vector length of 0,
    // so the empty vector of the AES functions passes.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher) || std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) {
        throw std::invalid_argument("a cipher's key or vector has the wrong length");
    }
    LoadProviders();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction))) {
        throw std::runtime_error(fmt::format("OpenSSL does not offer {}", EVP_CIPHER_get0_name(cipher)));
    }

    // Padding can lengthen the text by up to a block: 16 bytes under AES become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // When decrypting, the final step fails if the text is no whole number of blocks or its
    // padding is malformed.
    if (!EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail)) {
        return std::nullopt;
    }
    // Decrypting 16 bytes of DES, the update writes 8 and holds the last block back; the final
    // step strips its padding and adds 0 to 7 more.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

// Padding makes plain text of any length acceptable, so an empty result is not expected here and
// value() would throw on one.
std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(EVP_des_cbc(), Direction::Encrypt, plain, key, iv).value();
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Run(EVP_des_cbc(), Direction::Decrypt, cipher, key, iv);
}

std::string Aes128EcbEncrypt(std::string_view plain, std::string_view key) {
    return Run(EVP_aes_128_ecb(), Direction::Encrypt, plain, key, {}).value();
}

std::optional<std::string> Aes128EcbDecrypt(std::string_view cipher, std::string_view key) {
    return Run(EVP_aes_128_ecb(), Direction::Decrypt, cipher, key, {});
}

std::string Md5Hex(std::string_view bytes) {
    LoadProviders();
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("OpenSSL does not offer MD5");
    }
    std::string hex;
    // Two digits a byte keep the leading zero: 10 gives "0a", not "a".
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Base64Encode(std::string_view bytes) {
    // Every three bytes, or part of three, give four characters, and the encoder also writes a
    // closing zero byte. For 4 bytes that is 8 + 1; the resize drops the extra one.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL's block decoder takes '=' anywhere and counts the padding as zero bytes.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // From the first character outside the alphabet on, the rest must be "", "=" or "==". So
    // "QQ==" passes, but "QQ=A" is refused.
    const std::size_t end = std::min(packed.find_first_not_of(kAlphabet), packed.size());
    const std::string_view padding = std::string_view(packed).substr(end);
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    // The decoder writes three bytes for every four characters, padding included. "QQ==" fills 3,
    // and taking off its two padding bytes leaves 1.
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}
