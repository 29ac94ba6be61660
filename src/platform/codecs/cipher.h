#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnock::platform {

/// Standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Skips white space; gives nothing for any other text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// In lower-case hex. Unlike std::hash it is the same in every build, so it may go into the names of stored
/// files.
std::string HexSha256(std::string_view bytes);

using DesBlock = std::array<std::uint8_t, 8>;

/// Reads exactly 16 hex digits.
std::optional<DesBlock> ParseDesBlock(std::string_view hex);

/// DES in CBC mode with PKCS#7 padding. It keeps saved data from casual edits and is no protection for a
/// secret.
std::string EncryptDes(std::string_view plain, const DesBlock& key, DesBlock iv);
/// Gives nothing when the length or the padding is wrong.
std::optional<std::string> DecryptDes(std::string_view cipher, const DesBlock& key, DesBlock iv);

}  // namespace varnock::platform
