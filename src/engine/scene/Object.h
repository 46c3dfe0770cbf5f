#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class Scene;

/// A named place in the scene's hierarchy, with a pose and components. The scene owns it and frees it only at the end
/// of a frame, so a pointer is good for the rest of the call that got it; to keep one, hold a `Ref`.
class Object final : public Referable {
public:
    Engine& GetEngine() const { return _engine; }
    /// Never reused within one engine.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This", for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame, children included.
    void Destroy();
    /// This object or one above it has been told to `Destroy`.
    bool IsDoomed() const;
    /// Lets a root object and all below it survive scene loads.
    void KeepAcrossLoads() { _keptAcrossLoads = true; }

    Object* Parent() const { return _parent; }
    Object& Root();
    /// Copy the list before re-parenting or creating children in a loop over it.
    const std::vector<Object*>& Children() const { return _children; }
    /// Keeps the world pose. A cycle is refused with false.
    bool SetParent(Object* parent);
    /// Becomes a child with zero local position and rotation.
    void AttachTo(Object& parent);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    /// The shallowest descendant of that name; "A/B" looks for B below A.
    Object* Find(std::string_view path) const;

    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(_local.rotation * Euler(eulerDegrees)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldPose().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldPose().InverseTransformPoint(world); }

    /// The world pose to draw: what was written in the last physics step lies between its old and new value.
    const Pose& DrawnPose() const;
    /// Draws the object where it is now; for a jump made during a physics step.
    void SkipInterpolation();

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object the component wakes at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface. The lookups all see inactive objects too.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// As `Get`, for a component that the template must have: throws a `ContentError` without it.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Depth first, starting with this object.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all, false);
        return all;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all, true);
        return all;
    }

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    Object(Engine& engine, int id, std::string name) : _engine(engine), _id(id), _name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& all, bool descend) const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        if (descend)
            for (const Object* child : _children)
                child->Collect(all, true);
    }

    Component& AddComponent(std::unique_ptr<Component> component);
    Component& Adopt(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Object*>& Siblings();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkMoved();

    Engine& _engine;
    int _id;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _poseWatchers;

    Pose _local;
    mutable Pose _world;
    mutable Pose _drawn;
    mutable std::uint64_t _drawnEpoch = 0;
    // The local pose before the physics step that last wrote it, and that step's number.
    Vec3 _positionBeforeStep;
    Quat _rotationBeforeStep;
    std::int64_t _positionStep = -1;
    std::int64_t _rotationStep = -1;

    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _underConstruction = false;
    bool _doomed = false;
    bool _keptAcrossLoads = false;
};

} // namespace engine
