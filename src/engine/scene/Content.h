#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <memory>
#include <typeindex>

namespace engine {

/// Immutable data that is loaded once and shared. In content: its resource path, or its record written in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The resource path of an object template, which is read when it is first instantiated.
class Template {
public:
    static constexpr std::string_view Kind = "template";

    Template() = default;
    Template(std::string path) : _path(std::move(path)) {}
    Template(const char* path) : _path(path) {}

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const Template&) const = default;

    void Read(const Node& node);

private:
    std::string _path;
};

/// The files under `content/`. The resource path "A/B" of kind "model" is the file "A/B.model.json".
///
/// An asset type names its kind in `static constexpr std::string_view Kind`; without one it is "data". Any record at
/// the top of a file, any asset written in place and any child object may have `"extends": path`. Its members are then
/// laid over that file's: records merge, `null` removes, anything else replaces.
class Content {
public:
    /// A file is taken from the first root that has it.
    explicit Content(std::vector<std::filesystem::path> roots);
    ~Content();

    /// Defined in `Fields.h`, as is `LoadFrom`.
    template <class T>
    Asset<T> Load(std::string_view path);
    template <class T>
    Asset<T> LoadFrom(const Node& pathOrRecord);

    Node Open(std::string_view path, std::string_view kind);
    /// False also for a path that would leave the content folder.
    bool Exists(std::string_view path, std::string_view kind) const;
    /// Fails at `path` unless it names a file of that kind.
    void Require(const Node& path, std::string_view kind) const;
    /// The sorted resource paths of every file of one kind.
    std::vector<std::string> List(std::string_view kind) const;
    /// Adds a file that exists only in memory.
    void Define(std::string_view path, std::string_view kind, std::string json);

    const LayerTable& Layers();
    /// "#RRGGBB", "#RRGGBBAA", or a name from "Settings/Palette" with an optional "@alpha".
    Color ColorOf(const Node& text);

private:
    using Loader = std::shared_ptr<const void> (*)(const Node&);
    struct Store;

    std::shared_ptr<const void> Cached(std::type_index type, const Node& record, Loader load);
    Node Resolve(const Node& pathOrRecord, std::string_view kind);

    std::unique_ptr<Store> _store;
};

} // namespace engine
