/*
 * Finds, parses and caches content files and the assets read from them. `Open` parses a file once,
 * merges in what it extends and keeps the finished document; `Resolve` does the same for a record
 * written in place. `Cached` then loads such a record once per type and shares the result. The
 * caches live in `Store` and refer to documents by address, so a document must stay put once a
 * node to it has been handed out. Two sets of keys in progress turn cycles into errors instead of
 * endless recursion.
 */
#include "engine/scene/Content.h"

#include "engine/scene/Document.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>
#include <fstream>
#include <set>

namespace engine {

namespace {

using Palette = std::map<std::string, Color, std::less<>>;

std::string FileName(std::string_view path, std::string_view kind) {
    return fmt::format("{}.{}.json", path, kind);
}

bool StaysInside(std::string_view path) {
    // A dot is not allowed, which rules out ".." as well as a path that brings its own file
    // ending.
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/' || c == ' '; };
    return !path.empty() && path.front() != '/' && std::ranges::all_of(path, plain);
}

// A null is kept, so that it still hides its member when the result is laid over something else in turn.
void LayOver(Json& base, const Json& overlay) {
    if (!base.is_object() || !overlay.is_object()) {
        base = overlay;
        return;
    }
    // `base[name]` adds a missing member as null, which the call then replaces. {"a": {"x": 1,
    // "y": 2}} under {"a": {"y": 3}} becomes {"a": {"x": 1, "y": 3}}.
    for (const auto& [name, member] : overlay.items())
        LayOver(base[name], member);
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // Without alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF, so the channels are 1,
    // about 0.5, 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Marks something as being loaded, for as long as it lives, so that a cycle can be seen.
template <class Key>
class InProgress {
public:
    // The key must not be in the set yet: `insert` would return the outer entry, and the inner
    // destructor would erase it too early.
    InProgress(std::set<Key>& all, Key key) : _all(all), _entry(all.insert(std::move(key)).first) {}
    ~InProgress() { _all.erase(_entry); }

private:
    std::set<Key>& _all;
    typename std::set<Key>::iterator _entry;
};

} // namespace

struct Content::Store {
    using AssetKey = std::pair<std::type_index, const void*>;

    std::optional<std::filesystem::path> Locate(const std::string& file) const {
        std::error_code ignored;
        for (const auto& root : roots)
            if (std::filesystem::is_regular_file(root / file, ignored))
                return root / file;
        return std::nullopt;
    }

    Json Parse(const std::string& file) const {
        constexpr bool WithComments = true;
        try {
            // A defined text goes before a file of the same name on disk.
            if (const auto text = definedTexts.find(file); text != definedTexts.end())
                return Json::parse(text->second, nullptr, true, WithComments);
            return Json::parse(std::ifstream(*Locate(file)), nullptr, true, WithComments);
        } catch (const Json::exception& error) {
            const std::string_view message = error.what();
            throw ContentError(fmt::format("{}: {}", file, message.substr(message.find("] ") + 2)));
        }
    }

    /// Replaces a record of the document by its base with the record laid over it.
    void Extend(Document& document, Json& record, std::string_view kind) {
        if (!record.is_object() || !record.contains("extends"))
            return;
        const Node path(document, &record["extends"]);
        document.content.Require(path, kind);
        // If A extends B and B extends A, opening A marks it, opening B for it leads back here,
        // and A is found marked.
        if (opening.contains(FileName(path.AsText(), kind)))
            path.Fail(fmt::format("\"{}\" extends or contains itself", path.AsText()));
        // A copy, since the base's document is shared. `Open` has already merged in whatever the
        // base extends, so one level is enough here.
        Json merged = *static_cast<const Json*>(document.content.Open(path.AsText(), kind)._value);
        record.erase("extends");
        LayOver(merged, record);
        record = std::move(merged);
    }

    void ExtendChildren(Document& document, Json& object) {
        if (!object.is_object() || !object.contains("children") || !object["children"].is_object())
            return;
        for (Json& child : object["children"]) {
            // Innermost first. A nested child takes in its own base before its parent is extended,
            // so what it extends wins over the same child in the parent's base.
            ExtendChildren(document, child);
            Extend(document, child, Template::Kind);
        }
    }

    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::string> definedTexts;
    // A deque keeps its elements in place as it grows at the end; the maps and nodes point into
    // them. A document that `Define` has replaced stays here too, so old nodes remain valid.
    std::deque<Document> documents;
    std::unordered_map<std::string, const Document*> files;
    std::unordered_map<const void*, const Document*> extendedInPlace;
    std::map<AssetKey, std::shared_ptr<const void>> assetsByPlace;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assetsByText;
    std::set<std::string> opening;
    std::set<AssetKey> loading;
    Asset<LayerTable> layers;
    Asset<Palette> palette;
};

void Template::Read(const Node& node) {
    node.GetContent().Require(node, Kind);
    _path = node.AsText();
}

Content::Content(std::vector<std::filesystem::path> roots) : _store(std::make_unique<Store>()) {
    _store->roots = std::move(roots);
}

Content::~Content() = default;

Node Content::Open(std::string_view path, std::string_view kind) {
    const std::string file = FileName(path, kind);
    auto known = _store->files.find(file);
    if (known == _store->files.end()) {
        if (!Exists(path, kind))
            throw ContentError(file + ": there is no such file in the content folder");
        // The mark goes even when parsing or merging throws, and this file has not been stored by
        // then, so a later call starts afresh.
        const InProgress opening(_store->opening, file);
        Document document{*this, file, _store->Parse(file)};
        if (kind == Template::Kind || kind == Scene::Kind)
            _store->ExtendChildren(document, document.json);
        _store->Extend(document, document.json, kind);
        known = _store->files.emplace(file, &_store->documents.emplace_back(std::move(document))).first;
    }
    return {*known->second, &known->second->json};
}

bool Content::Exists(std::string_view path, std::string_view kind) const {
    const std::string file = FileName(path, kind);
    return StaysInside(path) &&
           (_store->files.contains(file) || _store->definedTexts.contains(file) || _store->Locate(file));
}

void Content::Require(const Node& path, std::string_view kind) const {
    if (!Exists(path.AsText(), kind))
        path.Fail(fmt::format("there is no {} \"{}\"", kind, path.AsText()));
}

std::vector<std::string> Content::List(std::string_view kind) const {
    const std::string suffix = FileName("", kind);
    std::set<std::string> paths;
    for (const auto& root : _store->roots)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (const std::string file = entry.path().lexically_relative(root); file.ends_with(suffix))
                paths.insert(file.substr(0, file.size() - suffix.size()));
    return {paths.begin(), paths.end()};
}

void Content::Define(std::string_view path, std::string_view kind, std::string json) {
    const std::string file = FileName(path, kind);
    _store->definedTexts[file] = std::move(json);
    // Makes the next `Open` parse the new text. Documents that already merged in the old one keep
    // their copy.
    _store->files.erase(file);
}

const LayerTable& Content::Layers() {
    if (!_store->layers)
        _store->layers = Load<LayerTable>("Settings/Layers");
    return *_store->layers;
}

Color Content::ColorOf(const Node& text) {
    const std::string_view whole = text.AsText();
    const std::string_view name = whole.substr(0, whole.find('@'));
    std::optional<Color> color = ParseHexColor(name);
    if (!color) {
        if (!_store->palette)
            _store->palette = Load<Palette>("Settings/Palette");
        if (const auto entry = _store->palette->find(name); entry != _store->palette->end())
            color = entry->second;
    }
    const bool hasAlpha = name.size() < whole.size();
    const std::string_view alpha = hasAlpha ? whole.substr(name.size() + 1) : std::string_view();
    const char* const alphaEnd = alpha.data() + alpha.size();
    if (!color || (hasAlpha && std::from_chars(alpha.data(), alphaEnd, color->a).ptr != alphaEnd))
        text.Fail(fmt::format("there is no colour \"{}\"", whole));
    return *color;
}

std::shared_ptr<const void> Content::Cached(std::type_index type, const Node& record, Loader load) {
    const Store::AssetKey place{type, record._value};
    if (const auto known = _store->assetsByPlace.find(place); known != _store->assetsByPlace.end())
        return known->second;
    if (_store->loading.contains(place))
        record.Fail("contains itself");
    const InProgress loading(_store->loading, place);

    // The asset is shared, so it must not depend on the object that happened to ask first.
    const Node unscoped = record.Within({});
    // The right side runs before the entry is made, so a `load` that throws leaves no null asset
    // behind.
    if (!record._document->writtenInPlace && record._value == &record._document->json)
        return _store->assetsByPlace[place] = load(unscoped);

    // Extending copies records, so one that was written once turns up in many places.
    auto& shared = _store->assetsByText[{type, static_cast<const Json*>(record._value)->dump()}];
    // Null on first sight or after a `load` that threw. The reference holds while nested loads add
    // entries, as a map does not move its elements.
    if (!shared)
        shared = load(unscoped);
    return _store->assetsByPlace[place] = shared;
}

Node Content::Resolve(const Node& pathOrRecord, std::string_view kind) {
    if (pathOrRecord.IsText()) {
        Require(pathOrRecord, kind);
        return Open(pathOrRecord.AsText(), kind);
    }
    if (!pathOrRecord.IsRecord() || !pathOrRecord.Find("extends"))
        return pathOrRecord;

    // Keyed by the record's address, so asking twice for the same place gives the same document
    // and with it the same asset.
    const Document*& extended = _store->extendedInPlace[pathOrRecord._value];
    if (!extended) {
        const Json& record = *static_cast<const Json*>(pathOrRecord._value);
        Document document{*this, pathOrRecord._document->Locate(record), record, true};
        _store->Extend(document, document.json, kind);
        extended = &_store->documents.emplace_back(std::move(document));
    }
    return {*extended, &extended->json};
}

} // namespace engine
