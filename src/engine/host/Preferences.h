#pragma once

#include "engine/scene/Engine.h"

#include <map>

namespace engine {

class DataFolder;

/// Small values by name, in one file of the data folder. A file that cannot be read or written is logged.
class Preferences final : public System {
public:
    static constexpr std::string_view FileName = "Preferences.json";

    explicit Preferences(const DataFolder& folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    /// In memory, until `Save`.
    void SetInt(std::string key, int value) { _values[std::move(key)] = value; }
    void Save() const;
    /// On the disk too.
    void DeleteAll();

private:
    const DataFolder& _folder;
    std::map<std::string, int, std::less<>> _values;
};

} // namespace engine
