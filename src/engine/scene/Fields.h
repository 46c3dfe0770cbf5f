#pragma once

#include "engine/core/Keyframes.h"
#include "engine/core/Names.h"
#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

#include <array>
#include <map>
#include <span>

// Reading C++ values from content. Beside the types below, any type is readable that has `void Describe(Fields&)`
// (a record) or `void Read(const Node&)` (a form of its own).
namespace engine {

void ReadValue(const Node& node, bool& value);
void ReadValue(const Node& node, int& value);
void ReadValue(const Node& node, float& value);
void ReadValue(const Node& node, std::string& value);
/// A list of numbers, or one number for all.
void ReadValue(const Node& node, Vec2& value);
void ReadValue(const Node& node, Vec3& value);
void ReadValue(const Node& node, Vec4& value);
/// Euler angles.
void ReadValue(const Node& node, Quat& value);
void ReadValue(const Node& node, Color& value);

template <class T>
void ReadValue(const Node& node, T& value);
template <class T>
void ReadValue(const Node& node, Ref<T>& value);
template <class T>
void ReadValue(const Node& node, Asset<T>& value);
template <class T>
void ReadValue(const Node& node, Keyframes<T>& value);
template <class T>
void ReadValue(const Node& node, std::optional<T>& value);
template <class T>
void ReadValue(const Node& node, std::vector<T>& value);
template <class T, std::size_t N>
void ReadValue(const Node& node, std::array<T, N>& value);
template <class T, class Less>
void ReadValue(const Node& node, std::map<std::string, T, Less>& value);

/// Fills a component or a record from content. A member that `Describe` never names is a content error.
class Fields {
public:
    explicit Fields(const Node& record);

    /// Leaves `value` as it is when the content does not give it.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const Node* node = Take(name))
            ReadValue(*node, value);
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        ReadValue(TakeRequired(name), value);
    }

    /// A required reference which, when it is not given, is the fitting component on the reader's own object.
    template <class T>
    void OrOwn(std::string_view name, Ref<T>& value) {
        if (Take(name) || !(value = _record.GetScope().object->Get<T>()))
            Required(name, value);
    }

    /// The member, for reading by hand; null when it is not given.
    const Node* Take(std::string_view name);
    const Node& Record() const { return _record; }
    [[noreturn]] void Fail(std::string_view problem) const { _record.Fail(problem); }
    void RejectUnknown() const;

private:
    const Node& TakeRequired(std::string_view name);

    Node _record;
    std::vector<std::pair<std::string_view, Node>> _members;
    std::vector<bool> _taken;
};

namespace detail {

/// "." is the component's own object, ".." its parent and "/" the root. A name is the nearest object called so: below
/// this one, else below its parent, and so on up to the root. "A/B" goes on to a descendant.
Object& FindReferencedObject(const Node& path);
/// The first fitting component of that object; a trailing "#label" picks the one declared as "Type#label".
/// "^" is the nearest fitting component on this object or above it.
Component& FindReferencedComponent(const Node& path, std::string_view type, bool (*fits)(Component&));
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);
std::vector<Node> ExactItems(const Node& node, std::size_t count);

template <class T>
constexpr std::string_view KindOf() {
    if constexpr (requires { std::string_view(T::Kind); })
        return T::Kind;
    else
        return "data";
}

template <class T>
std::shared_ptr<const void> LoadAsset(const Node& node) {
    auto asset = std::make_shared<T>();
    ReadValue(node, *asset);
    return asset;
}

} // namespace detail

template <class T>
void ReadValue(const Node& node, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnumerator(node, EnumNames<T>));
    } else if constexpr (requires { value.Read(node); }) {
        value.Read(node);
    } else {
        Fields fields(node);
        value.Describe(fields);
        fields.RejectUnknown();
    }
}

template <class T>
void ReadValue(const Node& node, Ref<T>& value) {
    if constexpr (std::is_same_v<T, Object>) {
        value = detail::FindReferencedObject(node);
    } else {
        const auto fits = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = dynamic_cast<T*>(&detail::FindReferencedComponent(node, TypeName<T>, fits));
    }
}

template <class T>
void ReadValue(const Node& node, Asset<T>& value) {
    value = node.GetContent().LoadFrom<T>(node);
}

template <class T>
void ReadValue(const Node& node, Keyframes<T>& value) {
    value.keys.clear();
    for (const Node& item : node.Items()) {
        const std::vector<Node> pair = detail::ExactItems(item, 2);
        const float time = pair[0].AsFloat();
        if (!value.keys.empty() && time < value.keys.back().time)
            item.Fail("the keys must be in ascending order");
        value.keys.push_back({time, pair[1].As<T>()});
    }
}

template <class T>
void ReadValue(const Node& node, std::optional<T>& value) {
    ReadValue(node, value.emplace());
}

template <class T>
void ReadValue(const Node& node, std::vector<T>& value) {
    value.clear();
    for (const Node& item : node.Items())
        ReadValue(item, value.emplace_back());
}

template <class T, std::size_t N>
void ReadValue(const Node& node, std::array<T, N>& value) {
    const std::vector<Node> items = detail::ExactItems(node, N);
    for (std::size_t index = 0; index < N; ++index)
        ReadValue(items[index], value[index]);
}

template <class T, class Less>
void ReadValue(const Node& node, std::map<std::string, T, Less>& value) {
    value.clear();
    for (const auto& [name, member] : node.Members())
        ReadValue(member, value[std::string(name)]);
}

template <class T>
T Node::As() const {
    T value{};
    ReadValue(*this, value);
    return value;
}

template <class T>
Asset<T> Content::Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Cached(typeid(T), Open(path, detail::KindOf<T>()), detail::LoadAsset<T>));
}

template <class T>
Asset<T> Content::LoadFrom(const Node& pathOrRecord) {
    const Node record = Resolve(pathOrRecord, detail::KindOf<T>());
    return std::static_pointer_cast<const T>(Cached(typeid(T), record, detail::LoadAsset<T>));
}

} // namespace engine
