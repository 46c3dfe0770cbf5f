/*
 * Gives checked, typed access to JSON values, where a failed check throws a ContentError that
 * names the place. A node stores no path: only on failure is the document's tree searched for the
 * value's address. Nodes must therefore point into that tree and must not outlive the document.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Document.h"

#include <fmt/format.h>

namespace engine {

namespace {

const Json& JsonOf(const void* value) {
    return *static_cast<const Json*>(value);
}

// Compares addresses, not contents, so equal values in two places are told apart. In {"a": [5, 7]}
// the 7 gives "/a/1", the root gives an empty text, and a value outside the tree gives nothing.
std::optional<std::string> PointerTo(const Json& value, const Json& within) {
    if (&value == &within)
        return "";
    if (within.is_structured())
        for (const auto& item : within.items())
            if (const auto rest = PointerTo(value, item.value()))
                return "/" + item.key() + *rest;
    return std::nullopt;
}

} // namespace

std::string Document::Locate(const Json& value) const {
    const std::string pointer = PointerTo(value, json).value_or("");
    return pointer.empty() || writtenInPlace ? origin + pointer : origin + ": " + pointer;
}

bool Node::IsNull() const {
    return JsonOf(_value).is_null();
}

bool Node::IsNumber() const {
    return JsonOf(_value).is_number();
}

bool Node::IsText() const {
    return JsonOf(_value).is_string();
}

bool Node::IsList() const {
    return JsonOf(_value).is_array();
}

bool Node::IsRecord() const {
    return JsonOf(_value).is_object();
}

bool Node::AsBool() const {
    if (!JsonOf(_value).is_boolean())
        Fail("expected true or false");
    return JsonOf(_value).get<bool>();
}

int Node::AsInt() const {
    // A number written as 2.0 is a float to the JSON library and is refused here.
    if (!JsonOf(_value).is_number_integer())
        Fail("expected a whole number");
    return JsonOf(_value).get<int>();
}

float Node::AsFloat() const {
    if (!IsNumber())
        Fail("expected a number");
    return JsonOf(_value).get<float>();
}

const std::string& Node::AsText() const {
    if (!IsText())
        Fail("expected a text");
    return JsonOf(_value).get_ref<const std::string&>();
}

std::vector<Node> Node::Items() const {
    if (!IsList())
        Fail("expected a list");
    std::vector<Node> items;
    items.reserve(JsonOf(_value).size());
    for (const Json& item : JsonOf(_value))
        items.push_back(Child(&item));
    return items;
}

std::vector<std::pair<std::string_view, Node>> Node::Members() const {
    if (!IsRecord())
        Fail("expected a record");
    std::vector<std::pair<std::string_view, Node>> members;
    members.reserve(JsonOf(_value).size());
    // Iterates the stored object itself, so the returned names are views of its keys and last as
    // long as the document.
    for (const auto& [name, member] : JsonOf(_value).get_ref<const Json::object_t&>())
        if (!member.is_null())
            members.emplace_back(name, Child(&member));
    return members;
}

std::optional<Node> Node::Find(std::string_view member) const {
    if (!IsRecord())
        Fail("expected a record");
    for (const auto& [name, value] : JsonOf(_value).get_ref<const Json::object_t&>())
        if (name == member && !value.is_null())
            return Child(&value);
    return std::nullopt;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", _document->Locate(JsonOf(_value)), problem));
}

Content& Node::GetContent() const {
    return _document->content;
}

Node Node::Within(Scope scope) const {
    // Works on a copy, so the node it is called on keeps its own scope.
    Node scoped = *this;
    scoped._scope = scope;
    return scoped;
}

Node Node::Child(const void* value) const {
    // Passing the scope on lets a reference deep inside a record be looked up from the same object
    // as the record.
    return Node(*_document, value).Within(_scope);
}

} // namespace engine
