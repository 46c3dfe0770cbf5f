#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Node;
class RigidBody;

namespace physics {
class Shape;
class World;
} // namespace physics

/// A solid or trigger volume. It belongs to the nearest `RigidBody` at or above it; without one it is static, yet may
/// be moved. Its layer and tag are those of its own object.
class Collider : public EngineComponent {
public:
    Collider();
    ~Collider() override;

    int Layer() const { return GetObject().Layer(); }
    const std::string& Tag() const { return GetObject().Tag(); }

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    float Friction() const { return _friction; }
    float Bounce() const { return _bounce; }

    /// Null for a static collider.
    virtual RigidBody* AttachedBody() const;
    /// Also right while the collider is switched off.
    Bounds WorldBounds() const;

    /// Three world-space corners for each triangle of the surface; cross(b - a, c - a) points outward.
    void AppendTriangles(std::vector<Vec3>& corners) const;
    /// Changes whenever the collider moves or changes shape. No two colliders ever have the same.
    std::uint64_t GeometryVersion() const;

    void Describe(Fields& fields) override;

protected:
    /// To be called when a field that `Build` reads has changed.
    void Reshape();
    physics::Shape& GetShape() const { return *_shape; }

    void Awake() override;

private:
    friend class Physics;
    friend class RigidBody;
    friend class physics::Shape;

    /// Adds the collider's pieces, in its object's unscaled space.
    virtual void Build(physics::Shape& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    std::unique_ptr<physics::Shape> _shape;
    bool _trigger = false;
    float _friction = 0.6f;
    float _bounce = 0;
};

/// One box, or a list of them that act as one collider. With "fit" it is the box round the model of the nearest
/// `MeshRenderer` at or above it, from y = 0 up to "fitHeight" if that is given.
class BoxCollider final : public Collider {
public:
    /// In content: `[center, size]` or `[center, size, eulerAngles]`.
    struct Box {
        Vec3 center;
        Vec3 size{1};
        Quat rotation;

        void Read(const Node& node);
    };

    /// In the object's space. For a list, those of the box around it all.
    Vec3 Center() const { return _center; }
    Vec3 Size() const { return _size; }
    /// These two turn a list into one box.
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Build(physics::Shape& shape) const override;

    Vec3 _center;
    Vec3 _size{1};
    std::vector<Box> _boxes;
    bool _fit = false;
    float _fitHeight = Infinity;
};

/// A ball, which takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Describe(Fields& fields) override;

private:
    void Build(physics::Shape& shape) const override;

    Vec3 _center;
    float _radius = 0.5f;
};

/// A cylinder with round ends, which its height includes.
class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetCenter(Vec3 center);
    void SetRadius(float radius);
    void SetHeight(float height);

    void Describe(Fields& fields) override;

protected:
    void Build(physics::Shape& shape) const override;

private:
    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

} // namespace engine
