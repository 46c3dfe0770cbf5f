#pragma once

#include "engine/scene/Engine.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

namespace engine {

/// The folder whose files outlast a run. A name may begin with "/" but cannot leave the folder.
/// What goes wrong is thrown as a `std::runtime_error` that names the file.
class DataFolder final : public System {
public:
    /// Puts what was written to an open file or folder on the disk, as `fsync` does.
    using Flush = int (*)(int descriptor);

    /// Creates the folder if need be.
    explicit DataFolder(std::filesystem::path path, Flush flush = ::fsync);
    ~DataFolder() override;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    /// The user's XDG data folder for that application.
    static std::filesystem::path DefaultPath(std::string_view application);

    /// The file whose lock says that a process plays on the folder.
    static constexpr std::string_view LockName = "Running.lock";
    /// Keeps every other process that claims the folder away until this one is gone, even when it is killed: the
    /// kernel drops the lock with the process. Throws when another holds it.
    void Claim();

    std::filesystem::path PathOf(std::string_view name) const;

    /// Nothing when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    /// Replaces the file at one stroke, once the bytes are on the disk: a kill or a full disk leaves the old one whole.
    /// It throws only when the file was not replaced; a folder that cannot be synced after the rename is logged.
    void Write(std::string_view name, std::string_view bytes) const;
    /// Adds ".unreadable" to the name of a file that makes no sense, so that the next write does not destroy it.
    void KeepUnreadable(std::string_view name) const;
    /// Harmless when there is no such file.
    void Delete(std::string_view name) const;

private:
    std::filesystem::path _path;
    Flush _flush;
    /// The open lock file, or -1 before `Claim`.
    int _lock = -1;
};

} // namespace engine
