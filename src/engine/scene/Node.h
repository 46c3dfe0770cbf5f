#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Content;
class Object;
struct Document;

/// A fault in a content file. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value in a content file. Asking it for the wrong type throws a `ContentError`.
class Node {
public:
    /// Where references to objects are looked up from, while a template is being instantiated.
    struct Scope {
        Object* object = nullptr;
        /// The template's root; in a scene, the top-level object.
        Object* root = nullptr;
        /// The search by name goes no higher.
        Object* limit = nullptr;
    };

    Node(const Document& document, const void* value) : _document(&document), _value(value) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    std::vector<Node> Items() const;
    /// A record's members, in the order of the file. A member that is null counts as absent.
    std::vector<std::pair<std::string_view, Node>> Members() const;
    std::optional<Node> Find(std::string_view member) const;

    /// Reads any type that `Fields.h` knows.
    template <class T>
    T As() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Content& GetContent() const;
    const Scope& GetScope() const { return _scope; }
    Node Within(Scope scope) const;

private:
    friend class Content;

    Node Child(const void* value) const;

    const Document* _document;
    const void* _value;
    Scope _scope;
};

} // namespace engine
