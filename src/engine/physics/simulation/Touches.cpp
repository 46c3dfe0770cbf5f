/*
 * Counts the touching pairs of pieces for each two colliders and tells listeners when the first
 * begins or the last ends. `Set` only updates counts and notes the key; `Report` later compares
 * each noted touch with what was last told and makes the calls. Nothing is called from `Set`, so
 * listeners cannot disturb a running step.
 */
#include "engine/physics/simulation/Touches.h"

#include "engine/physics/Listeners.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/World.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine::physics {

namespace {

template <class Listener, class Call>
void CallListeners(Collider& collider, Call call) {
    Object* own = &collider.GetObject();
    const RigidBody* body = collider.AttachedBody();
    // A body on the collider's own object is left out, or its listeners would be called twice.
    for (Object* object : {own, body && &body->GetObject() != own ? &body->GetObject() : nullptr})
        if (object)
            for (Listener* listener : object->GetAll<Listener>())
                if (object->ActiveInHierarchy())
                    call(*listener);
}

bool IsInPlay(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.GetObject().IsDoomed();
}

} // namespace

void Touches::Set(Pair& pair, bool touching) {
    // The flag is stored even for wheels, which are never reported. Repeating a state changes
    // nothing, so each pair adds one to the count and takes off the same one.
    if (std::exchange(pair.touching, touching) == touching || pair.kind == Pair::Kind::Wheel)
        return;
    Shape& first = *pair.pieces[0]->shape;
    Shape& second = *pair.pieces[1]->shape;
    const bool isTrigger = pair.kind == Pair::Kind::Trigger;
    if (!isTrigger && !first.HearsCollisions() && !second.HearsCollisions())
        return;

    // Ordering the serials gives one key for both orders: 7 and 3 become (3, 7), like 3 and 7.
    const Key key{glm::min(first.Serial(), second.Serial()), glm::max(first.Serial(), second.Serial()), isTrigger};
    Touch& touch = _touches[key];
    touch.pairCount += touching ? 1 : -1;
    _changed.push_back(key);
    if (!touching)
        return;
    // These follow the pair's order, not the key's, so that normal and velocity fit `first`. A
    // later pair overwrites them.
    touch.first = first.GetCollider();
    touch.second = second.GetCollider();
    touch.isTrigger = isTrigger;
    if (!isTrigger) {
        // A contact may be set touching only while its manifold has a point, which is what
        // `Collide` returns.
        const btManifoldPoint& point = pair.manifold->getContactPoint(0);
        touch.point = FromBullet(point.m_positionWorldOnB);
        touch.normal = FromBullet(point.m_normalWorldOnB);
        touch.relativeVelocity = FromBullet(second.Carrier().getLinearVelocity() - first.Carrier().getLinearVelocity());
    }
}

void Touches::Report() {
    // Taking the list leaves an empty one for changes that listeners cause; those wait for the
    // next report.
    std::vector<Key> changed = std::exchange(_changed, {});
    std::ranges::sort(changed);
    std::vector<Touch> news;
    for (const Key& key : changed) {
        const auto found = _touches.find(key);
        if (found == _touches.end())
            continue;
        Touch& touch = found->second;
        const bool touching = touch.pairCount > 0;
        // Only the net change counts. A touch that came and went since the last report has count 0
        // and was never reported, so it is dropped in silence. A key noted twice finds nothing new
        // the second time.
        if (std::exchange(touch.reported, touching) != touching && touch.first && touch.second)
            news.push_back(touch);
        if (!touching)
            _touches.erase(found);
    }
    // Leaving one volume comes before entering the next.
    std::ranges::stable_partition(news, [](const Touch& touch) { return !touch.reported; });
    // `news` holds copies, so calls that alter `_touches` do not upset this loop.
    for (const Touch& touch : news) {
        // An earlier call may have used one of them up, as a rocket that has burst.
        if (touch.reported && !(IsInPlay(*touch.first) && IsInPlay(*touch.second)))
            continue;
        Tell(touch, *touch.first, *touch.second);
        Tell(touch, *touch.second, *touch.first);
    }
}

// The end of a trigger overlap is told, but the end of a collision makes no call.
void Touches::Tell(const Touch& touch, Collider& own, Collider& other) {
    if (touch.isTrigger) {
        const auto call = touch.reported ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerExit;
        CallListeners<TriggerListener>(own, [&](TriggerListener& listener) { (listener.*call)(other); });
    } else if (touch.reported) {
        // The stored values are as `first` sees them; for the second collider both vectors are
        // turned round.
        const float sign = &own == touch.first.Get() ? 1 : -1;
        const Collision collision{other, touch.point, touch.normal * sign, touch.relativeVelocity * sign};
        CallListeners<CollisionListener>(own,
                                         [&](CollisionListener& listener) { listener.OnCollisionEnter(collision); });
    }
}

} // namespace engine::physics
