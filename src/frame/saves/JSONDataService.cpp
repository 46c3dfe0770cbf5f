/*
 * Stores records as XORed text and remembers which paths failed to load, so that Save can set such
 * a file aside before writing.
 */
#include "frame/saves/JSONDataService.h"

#include "engine/core/Log.h"
#include "engine/host/DataFolder.h"

#include <utf8cpp/utf8.h>

namespace Code::Services {

// XOR undoes itself, so one function serves both ways: with the key 0x1A7, 'A' (0x41) becomes
// 0x1E6, and a second pass gives 0x41 again.
std::string JSONDataService::EncryptDecrypt(const std::string& text, int key) {
    std::u16string units = utf8::utf8to16(text);
    for (char16_t& unit : units)
        unit = static_cast<char16_t>(unit ^ key);
    return utf8::utf16to8(units);
}

bool JSONDataService::Save(const std::string& relativePath, const std::function<std::string()>& writeJson) {
    try {
        // Built before the folder is touched, so a record that fails to serialize leaves the old
        // file as it was.
        const std::string bytes = EncryptDecrypt(writeJson(), Key);
        if (_unreadable.contains(relativePath))
            _folder.KeepUnreadable(relativePath);
        // Erased only after the rename, so if that throws, the path stays marked and the next save
        // tries again.
        _unreadable.erase(relativePath);
        _folder.Write(relativePath, bytes);
        return true;
    } catch (const std::exception& error) {
        engine::log::Error("Unable to save data due to: {} ({})", error.what(), relativePath);
        return false;
    }
}

void JSONDataService::Load(const std::string& relativePath, const std::function<void(const std::string&)>& readJson) {
    try {
        // For a missing file `readJson` is not called, which leaves LoadData with a fresh record.
        if (const std::optional<std::string> bytes = _folder.Read(relativePath))
            readJson(EncryptDecrypt(*bytes, Key));
        _unreadable.erase(relativePath);
    } catch (const std::exception& error) {
        engine::log::Error("Failed to load data due to: {} ({})", error.what(), relativePath);
        // Reached for a parse error in `readJson` as well as for a failed read.
        _unreadable.insert(relativePath);
    }
}

void JSONDataService::DeleteSavedData(const std::string& relativePath) {
    try {
        _folder.Delete(relativePath);
    } catch (const std::exception& error) {
        engine::log::Error("Unable to delete data due to: {}", error.what());
    }
}

} // namespace Code::Services
