#pragma once

#include "frame/saves/PersistentDataPath.h"
#include "frame/saves/RecordJson.h"

#include <functional>
#include <set>

namespace engine {
class DataFolder;
}

namespace Code::Services {

/// The save store: one record to a file. Failures are logged and never thrown.
class IPersistentDataService {
public:
    virtual ~IPersistentDataService() = default;

    /// Whether the next map is to be rebuilt from its save.
    virtual bool LoadedData() const = 0;
    virtual void SetLoadedData(bool loaded) = 0;

    /// True when the file was written.
    template <class T>
    bool SaveData(const std::string& relativePath, const T& data) {
        return Save(relativePath, [&] { return Data::RecordJson<T>::Write(data); });
    }

    /// The stored record, or a fresh one and `newFile` when the file is missing or unreadable.
    template <class T>
    T LoadData(const std::string& relativePath, bool* newFile = nullptr) {
        std::optional<T> record;
        Load(relativePath, [&](const std::string& json) { record = Data::RecordJson<T>::Read(json); });
        if (newFile)
            *newFile = !record;
        return std::move(record).value_or(T());
    }

    virtual void DeleteSavedData(const std::string& relativePath) = 0;

private:
    virtual bool Save(const std::string& relativePath, const std::function<std::string()>& writeJson) = 0;
    virtual void Load(const std::string& relativePath, const std::function<void(const std::string&)>& readJson) = 0;
};

/// Keeps each record as scrambled JSON in the data folder. A file that could not be read is renamed before a save
/// would replace it.
class JSONDataService final : public IPersistentDataService {
public:
    /// Below 0x400, so that surrogate pairs stay pairs and nothing else becomes one.
    static constexpr int Key = 0x1A7;

    explicit JSONDataService(const engine::DataFolder& folder) : _folder(folder) {}

    bool LoadedData() const override { return _loadedData; }
    void SetLoadedData(bool loaded) override { _loadedData = loaded; }
    void DeleteSavedData(const std::string& relativePath) override;

    /// XORs every UTF-16 unit of a UTF-8 text with the key's low 16 bits. Throws for invalid UTF-8.
    static std::string EncryptDecrypt(const std::string& text, int key);

private:
    bool Save(const std::string& relativePath, const std::function<std::string()>& writeJson) override;
    void Load(const std::string& relativePath, const std::function<void(const std::string&)>& readJson) override;

    const engine::DataFolder& _folder;
    std::set<std::string> _unreadable;
    bool _loadedData = false;
};

} // namespace Code::Services
