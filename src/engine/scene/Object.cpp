/*
 * Keeps the object tree with its poses and active flags. The local pose is the source: a change
 * marks the world poses below it stale, and they are recomputed when next read. Drawn poses are
 * cached separately, under an epoch counter that the whole scene shares. Changes of activity first
 * settle the flags of a subtree and then hand the affected components to the scene in one batch.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/ReadableName.h"

#include <fmt/format.h>

namespace engine {

namespace {

/// Keeps the value from before a physics step's first write. A write outside a step ends the interpolation.
template <class T>
void NoteWrite(const Clock& clock, const T& value, T& beforeStep, std::int64_t& step) {
    // Must run before the new value is stored, because `value` refers to the member about to
    // change. Only the first write in a step saves it: going 0, 4, 10 within one step keeps 0.
    if (!clock.InPhysicsStep())
        step = -1;
    else if (std::exchange(step, clock.StepCount()) != clock.StepCount())
        beforeStep = value;
}

} // namespace

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetLayer(int layer) {
    if (std::exchange(_layer, layer) == layer)
        return;
    for (Component* component : GetAll<Component>())
        if (component->_awake)
            component->OnLayerChanged();
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActive();
}

void Object::Destroy() {
    // Queued once however often it is called. Children are not flagged; IsDoomed finds out through
    // their parents.
    if (!std::exchange(_doomed, true))
        _engine.GetScene()._doomedObjects.emplace_back(this);
}

bool Object::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Object::SetParent(Object* parent) {
    if (parent == _parent)
        return true;
    // Refused before anything has changed, so a failed call leaves the tree as it was.
    if (parent && parent->IsWithin(*this))
        return false;

    // The world pose has to be read while the old parent is still set. Likewise Siblings() follows
    // `_parent`: the erase works on the old list and the push on the new one.
    const Pose world = WorldPose();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);

    const Pose above = parent ? parent->WorldPose() : Pose();
    _local.position = above.InverseTransformPoint(world.position);
    _local.rotation = glm::normalize(glm::conjugate(above.rotation) * world.rotation);
    // World scale 6 below a parent scale of 2 becomes 3. On an axis where the parent's scale is 0
    // the quotient is unusable, so the world scale is taken over as it is.
    _local.scale = glm::mix(world.scale / above.scale, world.scale, glm::equal(above.scale, Vec3(0)));
    // The values saved before the step are relative to the old parent and must not be blended with
    // the new ones.
    SkipInterpolation();
    MarkMoved();

    // The loop runs over a collected list, so a callback that changes the children does not
    // disturb it.
    for (Component* component : GetAllInChildren<Component>())
        if (component->_awake)
            component->OnParentChanged();
    RefreshActive();
    return true;
}

void Object::AttachTo(Object& parent) {
    // Saved first, since SetParent rewrites the local scale to preserve the world scale.
    const Vec3 scale = _local.scale;
    if (!SetParent(&parent))
        return;
    _local = {.scale = scale};
    SkipInterpolation();
    MarkMoved();
}

void Object::SetAsLastSibling() {
    std::erase(Siblings(), this);
    Siblings().push_back(this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
    return Scene::FindAmong(_children, path);
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == _local.position)
        return;
    NoteWrite(_engine.Time(), _local.position, _positionBeforeStep, _positionStep);
    _local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == _local.rotation)
        return;
    NoteWrite(_engine.Time(), _local.rotation, _rotationBeforeStep, _rotationStep);
    _local.rotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.scale, scale) != scale)
        MarkMoved();
}

const Pose& Object::WorldPose() const {
    if (_worldIsStale) {
        _world = _parent ? _parent->WorldPose() * _local : _local;
        _worldIsStale = false;
    }
    return _world;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Pose& Object::DrawnPose() const {
    const std::uint64_t epoch = _engine.GetScene()._poseEpoch;
    // Recomputed only when the epoch has moved on. A position written from 0 to 10 in the current
    // step is drawn at 2.5 for a blend of 0.25; one last written in an earlier step is drawn at
    // its present value.
    if (std::exchange(_drawnEpoch, epoch) != epoch) {
        const Clock& clock = _engine.Time();
        Pose local = _local;
        if (_positionStep == clock.StepCount())
            local.position = Lerp(_positionBeforeStep, local.position, clock.StepBlend());
        if (_rotationStep == clock.StepCount())
            local.rotation = Slerp(_rotationBeforeStep, local.rotation, clock.StepBlend());
        _drawn = _parent ? _parent->DrawnPose() * local : local;
    }
    return _drawn;
}

void Object::SkipInterpolation() {
    _positionStep = _rotationStep = -1;
    ++_engine.GetScene()._poseEpoch;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Adopt(std::move(component));
    _engine.GetScene().Synchronize({&added});
    return added;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    // The owner is set before the component joins the list, where Get can find it.
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw ContentError(fmt::format("The object {} has no {}", Path(), ReadableName(type)));
}

std::vector<Object*>& Object::Siblings() {
    return _parent ? _parent->_children : _engine.GetScene()._roots;
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    // The flags of the whole subtree are final before the scene handles the first component.
    PropagateActive(affected);
    _engine.GetScene().Synchronize(affected);
}

void Object::PropagateActive(std::vector<Component*>& affected) {
    // Reads the parent's flag, so parents must be settled before their children. If the result is
    // unchanged, as when a child is switched on below an inactive parent, nothing further down can
    // change either.
    const bool active = _activeSelf && !_underConstruction && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components) {
        affected.push_back(component.get());
        if (!active)
            component->StopAllRoutines();
    }
    for (Object* child : _children)
        child->PropagateActive(affected);
}

void Object::MarkMoved() {
    // Raised even if the object is stale already: a second move before the world pose is read must
    // still refresh the drawn pose.
    ++_engine.GetScene()._poseEpoch;
    // Below a stale object everything is stale already, and has been told.
    if (std::exchange(_worldIsStale, true))
        return;
    // Watchers are not told again until the world pose has been read, which clears the stale flag.
    for (Component* watcher : _poseWatchers)
        watcher->OnMoved();
    for (Object* child : _children)
        child->MarkMoved();
}

} // namespace engine
