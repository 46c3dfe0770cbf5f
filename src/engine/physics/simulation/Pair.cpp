/*
 * Keeps a Bullet manifold for two pieces, so that contact points and their impulses last from step
 * to step. `Collide` first rules out distant bounds, then finds fresh contacts, refreshes the old
 * points and merges the two. On the way it marks a dynamic piece that has sunk too far into one
 * that is not dynamic; `SetBack` reads that mark.
 */
#include "engine/physics/simulation/Pair.h"

#include "engine/physics/geometry/Contacts.h"
#include "engine/physics/simulation/World.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine::physics {

namespace {

/// The share of its inner radius by which a piece may sink in before it counts as pressed.
constexpr float PressedDepth = 0.2f;

void Remember(btPersistentManifold& manifold, const Contact& contact, const Collider& first, const Collider& second) {
    // `contact.point` lies on the second piece, and the normal points towards the first. A
    // distance of -0.02 therefore puts the first piece's point 0.02 behind it, inside the second.
    const btVector3 onFirst = ToBullet(contact.point + contact.normal * contact.distance);
    const btVector3 onSecond = ToBullet(contact.point);
    btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(onFirst),
                          manifold.getBody1()->getWorldTransform().invXform(onSecond), ToBullet(contact.normal),
                          contact.distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = onSecond;
    point.m_combinedFriction = (first.Friction() + second.Friction()) / 2;
    point.m_combinedRestitution = glm::max(first.Bounce(), second.Bounce());
    // Replacing a known point keeps its accumulated impulse, from which the solver starts the next
    // step.
    if (const int known = manifold.getCacheEntry(point); known >= 0)
        manifold.replaceContactPoint(point, known);
    else
        manifold.addManifoldPoint(point);
}

/// Drops the points that none of `contacts` has renewed.
void ForgetOthers(btPersistentManifold& manifold, const std::vector<Contact>& contacts) {
    // Bullet fills a removed place with the last point, so walking backwards skips none.
    for (int index = manifold.getNumContacts(); index-- > 0;) {
        const Vec3 point = FromBullet(manifold.getContactPoint(index).m_positionWorldOnB);
        if (std::ranges::find(contacts, point, &Contact::point) == contacts.end())
            manifold.removeContactPoint(index);
    }
}

} // namespace

Pair::Pair() = default;
Pair::~Pair() = default;

bool Pair::Collide() {
    Shape& first = *pieces[0]->shape;
    Shape& second = *pieces[1]->shape;
    if (!Grown(pieces[0]->bounds, ContactRange).Overlaps(pieces[1]->bounds)) {
        manifold.reset();
        return false;
    }
    std::vector<Contact>& contacts = first.GetWorld().ContactBuffer();
    contacts.clear();
    FindContacts(pieces[0]->world, pieces[1]->world, contacts);
    // An existing manifold goes on even without new contacts, since some of its old points may
    // still hold.
    if (!manifold && contacts.empty())
        return false;

    if (!manifold)
        manifold = std::make_unique<btPersistentManifold>(&first.Carrier(), &second.Carrier(), 0, ContactRange,
                                                          BT_LARGE_FLOAT);
    // This must come before `Remember`: it recomputes the world positions of old points, while
    // `ForgetOthers` recognises renewed ones by exactly equal positions.
    manifold->refreshContactPoints(manifold->getBody0()->getWorldTransform(),
                                   manifold->getBody1()->getWorldTransform());
    // Only a pair with exactly one dynamic shape has a yielding piece; the comparison's result, 0
    // or 1, is its index.
    Piece* yielding = first.IsDynamic() == second.IsDynamic() ? nullptr : pieces[second.IsDynamic()];
    for (const Contact& contact : contacts) {
        Remember(*manifold, contact, first.GetCollider(), second.GetCollider());
        // With an inner radius of 0.5, a piece counts as pressed once it is more than 0.1 deep.
        if (yielding && contact.distance < -PressedDepth * CoreOf(yielding->world).radius)
            yielding->pressed = true;
    }
    // The old points of a round piece have rolled on with it, and would keep it rocking.
    if (std::holds_alternative<Round>(pieces[0]->world) || std::holds_alternative<Round>(pieces[1]->world))
        ForgetOthers(*manifold, contacts);
    return manifold->getNumContacts() > 0;
}

} // namespace engine::physics
