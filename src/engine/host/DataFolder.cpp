/*
 * Maps names to files below one folder, and reads, replaces, sets aside and removes them there.
 * Each of these turns its name into a path with `PathOf`, which refuses a name that climbs out.
 * `Write` fills a temporary file through a `Descriptor`, flushes it and renames it over the
 * target. `Claim` keeps a locked file open until the destructor closes it.
 */
#include "engine/host/DataFolder.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// An open file or folder. Every failure throws.
class Descriptor {
public:
    Descriptor(fs::path path, int flags)
        : _path(std::move(path)), _number(::open(_path.c_str(), flags | O_CLOEXEC, 0644)) {
        // When this throws, the destructor does not run, so -1 never reaches `close`.
        Check(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    void Write(std::string_view bytes) const {
        // `write` may take fewer bytes than offered: if it takes 60 of 100, the next round offers
        // the other 40. A call interrupted by a signal is repeated.
        while (!bytes.empty())
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(::write(_number, bytes.data(), bytes.size()))));
    }
    void Sync(DataFolder::Flush flush) const { Check(flush(_number)); }

private:
    ssize_t Check(ssize_t result) const {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), "Cannot write " + _path.string());
        return result;
    }

    // Must stay ahead of `_number`, whose initializer opens this path.
    fs::path _path;
    int _number;
};

} // namespace

DataFolder::DataFolder(fs::path path, Flush flush) : _path(std::move(path)), _flush(flush) {
    std::error_code error;
    fs::create_directories(_path, error);
    if (error)
        throw std::system_error(error, "Cannot create the data folder " + _path.string());
}

DataFolder::~DataFolder() {
    if (_lock >= 0)
        ::close(_lock);
}

fs::path DataFolder::DefaultPath(std::string_view application) {
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && home[0])
        return fs::path(home) / ".local/share" / application;
    throw std::runtime_error("There is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

fs::path DataFolder::PathOf(std::string_view name) const {
    // "/saves/../a.txt" becomes "a.txt", while "../a.txt" keeps its leading ".." and is refused.
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..")
        throw std::runtime_error("Not a file of the data folder: " + std::string(name));
    return _path / relative;
}

void DataFolder::Claim() {
    // A second open would collide with the lock this process already holds.
    if (_lock >= 0)
        return;
    const fs::path path = PathOf(LockName);
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    const int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot lock the data folder " + _path.string());
    if (TEMP_FAILURE_RETRY(::flock(lock, LOCK_EX | LOCK_NB)) < 0) {
        // Saved first, since `close` may change `errno`.
        const int error = errno;
        ::close(lock);
        if (error == EWOULDBLOCK)
            throw std::runtime_error("Another copy is already playing on the data folder " + _path.string());
        throw std::system_error(error, std::generic_category(), "Cannot lock the data folder " + _path.string());
    }
    _lock = lock;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    if (!fs::exists(path))
        return std::nullopt;
    std::string bytes(fs::file_size(path), '\0');
    // A file that has shrunk since `file_size` was asked makes the read fail and throws too.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("Cannot read " + path.string());
    return bytes;
}

void DataFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path path = PathOf(name);
    // In the same folder as the target, so that the rename stays within one file system and
    // replaces the old file in one step.
    const fs::path temporary = path.string() + ".tmp";
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // Must come before the rename, or a power cut could leave the final name on a file whose
        // bytes never reached the disk.
        file.Sync(_flush);
        fs::rename(temporary, path);
    } catch (const std::runtime_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new file is in place by now; without the sync, only a power cut could still bring back the old one.
    try {
        Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync(_flush);
    } catch (const std::runtime_error& error) {
        log::Warning("{} is written, but its folder could not be synced: {}", path.string(), error.what());
    }
}

// A copy kept earlier under the same name is replaced.
void DataFolder::KeepUnreadable(std::string_view name) const {
    const fs::path path = PathOf(name);
    if (fs::exists(path))
        fs::rename(path, path.string() + ".unreadable");
}

void DataFolder::Delete(std::string_view name) const {
    fs::remove(PathOf(name));
}

} // namespace engine
