/*
 * Keeps the settings of colliders and describes them as pieces to a Shape, which holds their
 * world-space form. Setters and most scene events call Reshape to reset that form, while a move is
 * only noted. Bounds, triangles and version are read after asking the shape for its current
 * pieces. Boxes become Cuboid pieces, balls and capsules become Round ones.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace engine {

using namespace physics;

namespace {

// A Cuboid takes half extents, and the abs allows negative sizes: (2, -1, 4) gives (1, 0.5, 2).
Cuboid FormOf(const BoxCollider::Box& box) {
    return {box.center, glm::mat3_cast(box.rotation), glm::abs(box.size) * 0.5f};
}

} // namespace

Collider::Collider() : _shape(std::make_unique<Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(_trigger, trigger) != trigger)
        Reshape();
}

RigidBody* Collider::AttachedBody() const {
    // An active collider passes over a body that is switched off and looks further up. A collider
    // that is itself switched off takes the nearest body in either state.
    for (const Object* object = &GetObject(); object; object = object->Parent())
        if (auto* body = object->Get<RigidBody>(); body && (body->IsActiveAndEnabled() || !IsActiveAndEnabled()))
            return body;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    Bounds bounds;
    for (const Piece& piece : _shape->CurrentPieces())
        bounds.Include(piece.bounds);
    return bounds;
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
    for (const Piece& piece : _shape->CurrentPieces())
        physics::AppendTriangles(piece.world, corners);
}

std::uint64_t Collider::GeometryVersion() const {
    // Called for its effect alone, so that the version read next belongs to the current pieces.
    _shape->CurrentPieces();
    return _shape->Version();
}

void Collider::Describe(Fields& fields) {
    fields("trigger", _trigger);
    fields("friction", _friction);
    fields("bounce", _bounce);
}

void Collider::Reshape() {
    _shape->Reset();
}

void Collider::Awake() {
    _shape->GetWorld();
    WatchPose();
}

void Collider::OnEnable() {
    // Being switched on or off can change which body AttachedBody finds.
    Reshape();
}

void Collider::OnDisable() {
    Reshape();
}

void Collider::OnMoved() {
    _shape->NoteMove();
}

void Collider::OnParentChanged() {
    // The new ancestors may hold a different body.
    Reshape();
}

void Collider::OnLayerChanged() {
    Reshape();
}

void BoxCollider::Box::Read(const Node& node) {
    const std::vector<Node> items = node.Items();
    if (items.size() < 2 || items.size() > 3)
        node.Fail("a box is [center, size] or [center, size, rotation]");
    center = items[0].As<Vec3>();
    size = items[1].As<Vec3>();
    if (items.size() == 3)
        rotation = items[2].As<Quat>();
}

void BoxCollider::SetCenter(Vec3 center) {
    _center = center;
    // Goes through SetSize because that also drops the list and reshapes.
    SetSize(_size);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    _boxes.clear();
    Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("size", _size);
    fields("boxes", _boxes);
    fields("fit", _fit);
    fields("fitHeight", _fitHeight);
    if (_boxes.empty())
        return;
    // Boxes of width 1 at x = 0 and width 2 at x = 3 reach from -0.5 to 4, which gives a centre of
    // 1.75 and a size of 4.5. Build still adds the boxes themselves.
    Bounds around;
    for (const Box& box : _boxes)
        around.Include(BoundsOf(FormOf(box)));
    _center = around.Center();
    _size = around.Size();
}

void BoxCollider::Awake() {
    Collider::Awake();
    const MeshRenderer* renderer = _fit ? GetObject().GetInParents<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->GetModel())
        return;
    Bounds around = renderer->GetModel()->GetMesh().bounds;
    // With a fitHeight of 2, a model reaching from y = -0.2 to 3 gets a box from 0 to 2. Its width
    // and depth stay the model's.
    if (_fitHeight < Infinity)
        around = {WithY(around.min, 0), WithY(around.max, _fitHeight)};
    _center = around.Center();
    _size = around.Size();
}

void BoxCollider::Build(Shape& shape) const {
    if (_boxes.empty())
        shape.Add(FormOf({_center, _size}));
    for (const Box& box : _boxes)
        shape.Add(FormOf(box));
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
}

void SphereCollider::Build(Shape& shape) const {
    // With both ends at the same point, a Round is a ball.
    shape.Add(Round{_center, _center, _radius});
}

void CapsuleCollider::SetCenter(Vec3 center) {
    _center = center;
    Reshape();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", _center);
    fields("radius", _radius);
    fields("height", _height);
    fields("axis", _axis);
}

void CapsuleCollider::Build(Shape& shape) const {
    Vec3 toEnd;
    // The end points lie one radius inside the height: height 2 and radius 0.5 put them 0.5 from
    // the centre. A height below twice the radius gives 0, and so a ball. The axis serves as an
    // index, so X, Y and Z must keep their order.
    toEnd[static_cast<int>(_axis)] = glm::max(_height / 2 - _radius, 0.0f);
    shape.Add(Round{_center - toEnd, _center + toEnd, _radius});
}

} // namespace engine
