/*
 * Turns text into DES cipher text wrapped in two layers of Base64, and back. Key and initial
 * vector are read from the settings on each call, so a text can be read back only while both still
 * match those it was written with.
 */
#include "services/storage/des_encoder.h"

#include "platform/codecs/cipher.h"
#include "platform/device.h"

namespace varnock::Mavo::Helper::DESEncoder {
namespace {

using namespace platform;

std::optional<DesBlock> Key() {
    return ParseDesBlock(Device::Config().GetString("cipher_key"));
}

std::optional<DesBlock> InitialVector() {
    return ParseDesBlock(Device::Config().GetString("cipher_iv"));
}

}  // namespace

std::optional<std::string> TryEncrypt(std::string_view text) {
    const auto key = Key();
    const auto iv = InitialVector();
    // The second Base64 pass works on the characters of the first: 8 bytes of cipher text become
    // 12 characters, then 16.
    if (key && iv) return EncodeBase64(EncodeBase64(EncryptDes(text, *key, *iv)));
    Log::Error("the settings cipher_key and cipher_iv must be 16 hex digits each");
    return std::nullopt;
}

std::optional<std::string> TryDecrypt(std::string_view text) {
    const auto key = Key();
    const auto iv = InitialVector();
    const auto inner = DecodeBase64(text);
    const auto cipher = inner ? DecodeBase64(*inner) : std::nullopt;
    // Both layers are undone before this point. A bad setting, broken Base64 or a failed
    // decipherment all end as nothing, and no reason is logged here.
    return key && iv && cipher ? DecryptDes(*cipher, *key, *iv) : std::nullopt;
}

std::string Encrypt(std::string_view encryptString) {
    return TryEncrypt(encryptString).value_or(ENCRYPT_FAILED);
}

std::string Decrypt(std::string_view decryptString) {
    return TryDecrypt(decryptString).value_or(DECRYPT_FAILED);
}

}  // namespace varnock::Mavo::Helper::DESEncoder
