/*
 * Loads named integers from one JSON file when constructed, answers lookups from memory and writes
 * the whole map back on saving. A standard exception on either path ends in the log, so a failed
 * load leaves the map usable and lookups return their fallback.
 */
#include "engine/host/Preferences.h"

#include "engine/core/Log.h"
#include "engine/host/DataFolder.h"

#include <nlohmann/json.hpp>

namespace engine {

Preferences::Preferences(const DataFolder& folder) : _folder(folder) {
    try {
        const std::optional<std::string> text = _folder.Read(FileName);
        if (!text)
            return;
        // With exceptions off, malformed text yields a discarded value, which fails the object
        // test below just as `[1]` does.
        const auto record = nlohmann::json::parse(*text, nullptr, false);
        if (!record.is_object()) {
            _folder.KeepUnreadable(FileName);
            throw std::runtime_error("the file holds no JSON record");
        }
        // Entries that are not integers are skipped, so the next `Save` drops them from the file.
        for (const auto& [key, value] : record.items())
            if (value.is_number_integer())
                _values[key] = value.get<int>();
    } catch (const std::exception& error) {
        log::Error("Cannot load the preferences: {}", error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void Preferences::Save() const {
    try {
        _folder.Write(FileName, nlohmann::json(_values).dump());
    } catch (const std::exception& error) {
        log::Error("Cannot save the preferences: {}", error.what());
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

} // namespace engine
