/*
 * Turns content nodes into C++ values, and names into objects, components and enumerators.
 * `Fields` hands out the members of a record and notes which were taken, so `RejectUnknown` must
 * come after the last `Take`. Relative references are looked up from the node's scope and do not
 * climb above its `limit`. Content that does not fit ends in `Fail`, so the code after such a
 * check relies on a good value.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {

namespace {

template <class Vector>
void ReadVector(const Node& node, Vector& value) {
    // A single number fills every component: 2 reads as (2, 2, 2) in a `Vec3`.
    if (node.IsNumber()) {
        value = Vector(node.AsFloat());
        return;
    }
    const std::vector<Node> items = detail::ExactItems(node, Vector::length());
    for (int index = 0; index < Vector::length(); ++index)
        value[index] = items[index].AsFloat();
}

Object* FindNearest(const Node::Scope& scope, std::string_view name) {
    // Searches outwards: the object's own `Find` comes first, then its parent's, up to the limit,
    // which may itself carry the name. The limit must be the object or one above it, or the climb
    // runs past the top.
    for (Object* level = scope.object;; level = level->Parent()) {
        if (Object* found = level->Find(name))
            return found;
        if (level == scope.limit)
            return level->Name() == name ? level : nullptr;
    }
}

Object& FollowPath(const Node& node, std::string_view path) {
    const Node::Scope& scope = node.GetScope();
    if (!scope.object)
        node.Fail("only a component can refer to an object");

    Object* object = scope.object;
    bool anchored = path.starts_with('/');
    if (anchored) {
        object = scope.root;
        path.remove_prefix(1);
    }
    while (object && !path.empty()) {
        // For "../Body/Lamp" the steps are "..", "Body" and "Lamp": one level up, then `Find`
        // twice.
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..")
            object = object == scope.limit ? nullptr : object->Parent();
        else if (step != ".")
            object = anchored ? object->Find(step) : FindNearest(scope, step);
        // Only a first step by name searches outwards. After any step, even ".", the next is
        // looked up from the object reached.
        anchored = true;
    }
    if (!object)
        node.Fail(fmt::format("there is no object \"{}\"", node.AsText()));
    return *object;
}

} // namespace

void ReadValue(const Node& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const Node& node, int& value) {
    value = node.AsInt();
}

void ReadValue(const Node& node, float& value) {
    value = node.AsFloat();
}

void ReadValue(const Node& node, std::string& value) {
    value = node.AsText();
}

void ReadValue(const Node& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadValue(const Node& node, Quat& value) {
    value = Euler(node.As<Vec3>());
}

void ReadValue(const Node& node, Color& value) {
    value = node.GetContent().ColorOf(node);
}

Fields::Fields(const Node& record) : _record(record), _members(record.Members()), _taken(_members.size()) {}

const Node* Fields::Take(std::string_view name) {
    for (std::size_t index = 0; index < _members.size(); ++index) {
        if (_members[index].first == name) {
            _taken[index] = true;
            return &_members[index].second;
        }
    }
    return nullptr;
}

const Node& Fields::TakeRequired(std::string_view name) {
    const Node* node = Take(name);
    if (!node)
        Fail(fmt::format("the field \"{}\" is missing", name));
    return *node;
}

void Fields::RejectUnknown() const {
    for (std::size_t index = 0; index < _members.size(); ++index)
        if (!_taken[index])
            _members[index].second.Fail("unknown field");
}

Object& detail::FindReferencedObject(const Node& path) {
    return FollowPath(path, path.AsText());
}

Component& detail::FindReferencedComponent(const Node& path, std::string_view type, bool (*fits)(Component&)) {
    const std::string_view text = path.AsText();
    const std::string_view place = text.substr(0, text.find('#'));
    // "Body#Left" gives the place "Body" and the label "Left"; without '#' the label is empty and
    // any component of the type fits.
    const std::string_view label = text.substr(std::min(place.size() + 1, text.size()));
    const bool upwards = place == "^";

    // "^" starts at the component's own object and climbs to the limit; other places allow just
    // the one object.
    for (Object* object = &FollowPath(path, upwards ? "." : place);; object = object->Parent()) {
        for (const auto& component : object->Components())
            if (fits(*component) && (label.empty() || component->Label() == label))
                return *component;
        if (!upwards || object == path.GetScope().limit)
            path.Fail(fmt::format("\"{}\" has no {}", text, type));
    }
}

int detail::ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsText());
    // An empty name marks a value that content cannot name, so an empty text is refused too.
    if (found == names.end() || found->empty()) {
        std::vector<std::string_view> known(names.begin(), names.end());
        std::erase(known, "");
        node.Fail(fmt::format("expected one of {}", fmt::join(known, ", ")));
    }
    // The position is the value, so the names must stand in the enumerators' order from zero.
    return static_cast<int>(found - names.begin());
}

std::vector<Node> detail::ExactItems(const Node& node, std::size_t count) {
    std::vector<Node> items = node.Items();
    if (items.size() != count)
        node.Fail(fmt::format("expected a list of {}", count));
    return items;
}

} // namespace engine
