#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ciphers and encodings of the save files and the server protocols. Both ciphers pad with PKCS#7.
// A key or vector of the wrong length throws; bad cipher text or bad Base64 gives nothing.

std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Aes128EcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> Aes128EcbDecrypt(std::string_view cipher, std::string_view key);

/// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
/// White space in the text is ignored.
std::optional<std::string> Base64Decode(std::string_view text);
