/*
 * Wraps nettle's Base64, SHA-256 and DES for strings of raw bytes. Encryption pads the text to
 * whole blocks and chains them; decryption reverses the chain and then uses the padding to find
 * the original length. Malformed input gives an empty optional rather than an exception.
 */
#include "platform/codecs/cipher.h"

#include <charconv>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/sha2.h>

namespace varnock::platform {

namespace {

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* MutableBytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

des_ctx Schedule(const DesBlock& key) {
    des_ctx context;
    des_set_key(&context, key.data());  // Its result only flags a weak key, which works like any other.
    return context;
}

/// Gives a DES function the signature that the chaining mode calls.
template <auto Transform>
void Blocks(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    Transform(static_cast<const des_ctx*>(context), length, to, from);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    // An upper bound, cut to the real length at the end: "TWE=" reserves 3 bytes and decodes to 2.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = 0;
    // The update rejects foreign characters; the final step rejects text that stops in the middle
    // of a group, such as "TWE" without its padding.
    if (!base64_decode_update(&context, &length, MutableBytes(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context)) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string HexSha256(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) hex.append({DIGITS[byte >> 4], DIGITS[byte & 0xf]});
    return hex;
}

std::optional<DesBlock> ParseDesBlock(std::string_view hex) {
    DesBlock block{};
    if (hex.size() != 2 * block.size()) return std::nullopt;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        // Both digits must be consumed, so "1g" fails after one. Two hex digits cannot exceed 255,
        // and either case is accepted.
        if (std::from_chars(digits, digits + 2, block[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return block;
}

std::string EncryptDes(std::string_view plain, const DesBlock& key, DesBlock iv) {
    // Ranges from 1 to 8 and is never 0: 5 bytes get three bytes of value 3, and 8 bytes get a
    // whole extra block of value 8. Decryption can therefore always expect padding.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string bytes(plain);
    bytes.append(padding, static_cast<char>(padding));
    const des_ctx context = Schedule(key);
    // Encrypts in place. The chaining overwrites `iv` as it goes, which is why it is taken by
    // value.
    cbc_encrypt(&context, Blocks<des_encrypt>, DES_BLOCK_SIZE, iv.data(), bytes.size(), MutableBytes(bytes),
                Bytes(bytes));
    return bytes;
}

std::optional<std::string> DecryptDes(std::string_view cipher, const DesBlock& key, DesBlock iv) {
    // Even an empty text encrypts to one block, so empty input is invalid; the check also
    // guarantees the last byte read below.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    std::string plain(cipher.size(), '\0');
    const des_ctx context = Schedule(key);
    cbc_decrypt(&context, Blocks<des_decrypt>, DES_BLOCK_SIZE, iv.data(), cipher.size(), MutableBytes(plain),
                Bytes(cipher));

    const std::size_t padding = static_cast<std::uint8_t>(plain.back());
    // The range is checked before the string of that length is built. An ending of 3, 3, 3 loses
    // three bytes, while 2, 3, 3 is refused.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    plain.erase(plain.size() - padding);
    return plain;
}

}  // namespace varnock::platform
