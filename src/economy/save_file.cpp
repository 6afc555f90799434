/*
 * Encrypts and writes save files, and reads them back, with the cipher, the open paths and the
 * waiting writes shared by all callers. SetCipher must come first, then Open, because Write
 * ignores a path that is not open. Writes collect in batched_files until the outermost Batch ends
 * and hands them over together.
 */
#include "economy/save_file.h"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "engine/crypto.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {

std::string cipher_key;
std::string cipher_iv;
std::set<std::string> open_paths;
int open_batches = 0;
/// Encrypted, by path.
std::map<std::string, std::string> batched_files;

}  // namespace

void SaveFile::SetCipher(std::string key, std::string iv) {
    cipher_key = std::move(key);
    cipher_iv = std::move(iv);
}

std::string SaveFile::PathOf(std::string_view prefix, std::string_view user_id) {
    // Ids come from outside. Escaping, unlike dropping, keeps different ids in different files.
    return fmt::format("{}{}{}", Files::DataFolder(), prefix, PercentEncode(user_id, "-_"));
}

std::optional<std::string> SaveFile::Read(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? DesCbcDecrypt(*bytes, cipher_key, cipher_iv) : std::nullopt;
}

std::string SaveFile::Open(std::string_view prefix, std::string_view user_id) {
    std::string path = PathOf(prefix, user_id);
    // Here and not in Load, because an owner that loads from another source overwrites the file unseen.
    if (Files::Exists(path) && !Read(path)) Files::KeepDamagedCopy(path);
    open_paths.insert(path);
    return path;
}

SaveFile::Result SaveFile::Load(const std::string& path, const RecordParser& parse) {
    // Tested first, because an empty result from Read does not tell a missing file from one that
    // can't be decrypted.
    if (!Files::Exists(path)) return Result::Missing;
    const auto text = Read(path);
    if (text && TryParse(path, *text, parse)) return Result::Loaded;

    // TryParse has already logged a malformed record.
    if (!text) Log::Write("can't read or decrypt {}", path);
    Files::KeepDamagedCopy(path);
    return text ? Result::Malformed : Result::Unreadable;
}

void SaveFile::Write(const std::string& path, std::string_view text) {
    // A lone write is its own batch and goes out when this function ends. Inside an outer batch
    // the count stays above 0 and the text waits.
    const Batch batch;
    if (open_paths.contains(path)) batched_files[path] = DesCbcEncrypt(text, cipher_key, cipher_iv);
}

SaveFile::Batch::Batch() {
    ++open_batches;
}

SaveFile::Batch::~Batch() {
    // The map is emptied before the writing starts, so the next batch begins with none of these
    // texts.
    if (--open_batches == 0) Files::WriteTogether(std::exchange(batched_files, {}));
}

void SaveFile::Delete(const std::string& path) {
    if (!path.empty()) Files::Remove(path);
}

void SaveFile::CloseAll() {
    // Texts already waiting in a batch are still written.
    open_paths.clear();
}
