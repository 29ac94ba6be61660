#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Enciphers stored texts: DES with the settings `cipher_key` and `cipher_iv`, then Base64 twice.
namespace varnock::Mavo::Helper::DESEncoder {

inline constexpr char ENCRYPT_FAILED[] = "Encrypt\u00A0Failed!";
inline constexpr char DECRYPT_FAILED[] = "Decrypt\u00A0Failed!";

/// Logs why, and gives nothing, when the settings hold no usable key.
std::optional<std::string> TryEncrypt(std::string_view text);
std::optional<std::string> TryDecrypt(std::string_view text);

// The same, with a fixed text for failure. Never store their result unchecked.
std::string Encrypt(std::string_view encryptString);
std::string Decrypt(std::string_view decryptString);

}  // namespace varnock::Mavo::Helper::DESEncoder
