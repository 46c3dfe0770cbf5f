#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace engine {

/// Turns a template or scene file into inactive objects: first all objects and components, and only then their
/// fields, so that a reference can name anything in the file.
class TemplateBuilder {
public:
    using Filter = bool (*)(Component&);

    /// With a filter, components that it refuses and components of unknown types are left out.
    explicit TemplateBuilder(Scene& scene, Filter keep = nullptr) : _scene(scene), _keep(keep) {}

    /// In a scene each child of the root is the "/" of its own references.
    void Populate(Object& root, const Node& source, bool isScene);
    /// Reads the fields of so many more components. True when all are read.
    bool ReadFields(std::size_t count);

private:
    void Fill(const Node& source, Node::Scope scope);
    void AddComponent(std::string_view key, const Node& source, Node::Scope scope);
    Object& AddChild(std::string name, const Node& source, Node::Scope parent);
    void AddCopies(std::string_view name, const Node& source, const Node& copies, Node::Scope parent);

    Scene& _scene;
    Filter _keep;
    std::vector<std::pair<Component*, Node>> _components;
    std::size_t _readCount = 0;
    bool _isScene = false;
};

} // namespace engine
