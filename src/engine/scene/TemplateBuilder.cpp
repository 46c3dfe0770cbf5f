/*
 * Walks a tree of content nodes and makes a matching tree of objects. Fill reads the objects' own
 * fields at once but only queues each component with its node and scope. ReadFields later works
 * through that queue in portions, so Populate must come first.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {

void TemplateBuilder::Populate(Object& root, const Node& source, bool isScene) {
    _isScene = isScene;
    root._underConstruction = true;
    root._activeInHierarchy = false;
    Fill(source, {&root, &root, &root});
    if (const auto name = source.Find("name"))
        root._name = name->AsText();
}

// Goes on from where the last call stopped; an empty queue is finished at once. "enabled" is read
// here for every component, so Describe need not do it.
bool TemplateBuilder::ReadFields(std::size_t count) {
    for (; count > 0 && _readCount < _components.size(); --count) {
        const auto& [component, source] = _components[_readCount++];
        Fields fields(source);
        fields("enabled", component->_enabled);
        component->Describe(fields);
        fields.RejectUnknown();
    }
    return _readCount == _components.size();
}

void TemplateBuilder::Fill(const Node& source, Node::Scope scope) {
    Object& object = *scope.object;
    Fields fields(source);
    // Not used here; taken only so that RejectUnknown accepts them.
    fields.Take("name");
    fields.Take("copies");
    fields("tag", object._tag);
    fields("active", object._activeSelf);
    fields("position", object._local.position);
    fields("rotation", object._local.rotation);
    fields("scale", object._local.scale);
    // Must come before the children, which copy their parent's layer when they are made.
    if (const Node* layer = fields.Take("layer"))
        object._layer = source.GetContent().Layers().IndexOf(*layer);
    const Node* components = fields.Take("components");
    const Node* children = fields.Take("children");
    fields.RejectUnknown();

    if (components)
        for (const auto& [key, component] : components->Members())
            AddComponent(key, component, scope);
    if (!children)
        return;
    for (const auto& [name, child] : children->Members()) {
        if (const auto copies = child.Find("copies"))
            AddCopies(name, child, *copies, scope);
        else
            AddChild(std::string(name), child, scope);
    }
}

// The key "Light#left" gives the type "Light" and the label "left"; without a '#' the label is
// empty. The filter judges a component that has no object and no fields read yet.
void TemplateBuilder::AddComponent(std::string_view key, const Node& source, Node::Scope scope) {
    const std::string_view type = key.substr(0, key.find('#'));
    std::unique_ptr<Component> component = _scene._engine.GetRegistry().Create(type);
    if (_keep && (!component || !_keep(*component)))
        return;
    if (!component)
        source.Fail("unknown component");
    component->_label = key.substr(std::min(type.size() + 1, key.size()));
    _components.emplace_back(&scope.object->Adopt(std::move(component)), source.Within(scope));
}

// The limit passes down unchanged, and so does the reference root, except that each top-level
// child in a scene starts its own.
Object& TemplateBuilder::AddChild(std::string name, const Node& source, Node::Scope parent) {
    Object& child = _scene.NewObject(std::move(name), parent.object);
    const bool topLevel = _isScene && parent.object == parent.limit;
    Fill(source, {&child, topLevel ? &child : parent.root, parent.limit});
    return child;
}

// Each item makes a full object, numbered from 1: "Tree" becomes "Tree1", "Tree2". An item [4, 0,
// 2, 90] means that position, a yaw of 90 and a scale of 1.
void TemplateBuilder::AddCopies(std::string_view name, const Node& source, const Node& copies, Node::Scope parent) {
    int number = 0;
    for (const Node& copy : copies.Items()) {
        const auto values = copy.As<std::vector<float>>();
        if (values.size() < 3 || values.size() > 5)
            copy.Fail("expected x, y, z and perhaps a yaw and a scale");
        const Pose place{{values[0], values[1], values[2]},
                         Euler(0, values.size() > 3 ? values[3] : 0, 0),
                         Vec3(values.size() > 4 ? values[4] : 1)};
        Object& child = AddChild(fmt::format("{}{}", name, ++number), source, parent);
        child._local = place * child._local;
    }
}

} // namespace engine
