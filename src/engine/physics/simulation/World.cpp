/*
 * Advances the simulation by one fixed step. Changes from the scene are drained from the work
 * lists first. Every awake body then gathers its contacts, tyres and links, which wakes neighbours
 * and joins them into islands, and Bullet solves the lot at once. Poses go back to the scene,
 * resting islands fall asleep, and a second catch-up lets triggers be tested where things ended
 * up. The gathered lists hold raw pointers and are emptied within the step.
 */
#include "engine/physics/simulation/World.h"

#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Tyre.h"
#include "engine/scene/Fields.h"

namespace engine::physics {

namespace {

// Finds the root of a body's island, the one that is its own `island`. Each hop also points the
// member at its grandparent, so long chains shorten as they are walked: with A to B to C, asking
// for A leaves A pointing straight at C.
Body& IslandOf(Body& body) {
    Body* member = &body;
    while (member->island != member)
        member = member->island = member->island->island;
    return *member;
}

} // namespace

World::World(Content& content)
    : _matrix(content.Load<LayerMatrix>("Settings/Physics")),
      _defaultMask(~content.Layers().MaskOf({"IgnoreRaycast"})) {}

void World::CatchUp() {
    const auto refresh = [](auto& item) { item.Refresh(); };
    // Shapes are measured from their bodies' poses, and the bodies' mass from their shapes.
    staleBodies.Drain(refresh);
    staleShapes.Drain(refresh);
    // Refreshing shapes can make bodies stale again. Drain takes an item off the list before
    // visiting it, so it can be listed once more.
    staleBodies.Drain(refresh);
    _broadphase.Balance();
}

void World::Step() {
    CatchUp();
    UpdatePairs();
    // A reference to the live list, so bodies woken while gathering are solved, advanced and
    // considered for sleep in this same step.
    const std::vector<Body*>& awake = awakeBodies.Items();
    for (Body* body : awake) {
        body->island = body;
        body->RiseAboveTerrain();
    }
    // The list grows as bodies wake those they touch.
    for (std::size_t index = 0; index < awake.size(); ++index)
        Gather(*awake[index]);
    Solve();
    for (Body* body : awake)
        body->Advance();
    ++_step;

    WritePoses();
    PutIslandsToSleep();
    for (Tyre* tyre : _tyres)
        tyre->Finish();
    _tyres.clear();

    CatchUp();
    // The poses just written have moved shapes, so pairs must be brought up to date before
    // triggers are tested.
    UpdatePairs();
    UpdateTriggers();
    _touches.Report();
}

void World::UpdatePairs() {
    placedShapes.Drain([&](Shape& shape) {
        for (Piece& piece : shape.Pieces()) {
            if (piece.refitted)
                _broadphase.FindPairs(piece);
            if (!shape.IsDynamic())
                Disturb(piece);
        }
    });
}

/// Wakes the sleepers that a static or kinematic piece has moved into or away from.
void World::Disturb(Piece& piece) {
    // A pair that was touching wakes its sleeper without a new test, since its support may have
    // gone. Otherwise only a contact found now does.
    for (Pair* pair : piece.pairs) {
        Body* body = pair->Other(piece).shape->GetBody();
        if (pair->kind == Pair::Kind::Trigger || body->IsAwake())
            continue;
        if (pair->touching || (pair->kind == Pair::Kind::Contact && pair->Collide()))
            body->Wake();
    }
}

void World::Gather(Body& body) {
    _solvedBodies.push_back(&body.Bullet());
    body.leansOnBody = false;
    for (Shape* shape : body.Shapes()) {
        if (shape->tyre) {
            _tyres.push_back(shape->tyre);
            if (btTypedConstraint* grip = shape->tyre->Prepare())
                _constraints.push_back(grip);
        }
        for (Piece& piece : shape->Pieces())
            GatherPairs(body, piece);
    }
    for (Link* link : body.links) {
        Body* other = link->Other(body);
        // A link that yields no constraint neither wakes the other body nor joins the islands.
        if (btTypedConstraint* constraint = link->Prepare(_step)) {
            _constraints.push_back(constraint);
            Involve(body, other);
        }
    }
}

void World::GatherPairs(Body& body, Piece& piece) {
    for (Pair* pair : piece.pairs) {
        // Two awake bodies both come across their pair, but the step number in `seen` lets only
        // the first collide it and list its manifold. Involve below still runs from both sides, so
        // that each body gets its own `leansOnBody`.
        if (pair->kind == Pair::Kind::Contact && std::exchange(pair->seen, _step) != _step) {
            _touches.Set(*pair, pair->Collide());
            if (pair->touching)
                _manifolds.push_back(pair->manifold.get());
        }
        if (pair->touching && pair->kind != Pair::Kind::Trigger)
            Involve(body, pair->Other(piece).shape->GetBody());
    }
}

void World::Involve(Body& body, Body* other) {
    if (!other)
        return;
    if (other->IsDynamic()) {
        other->Wake();
        body.leansOnBody = true;
        // Joins root to root, so everything already tied to either body comes along. Kinematic
        // bodies are never joined: two piles on one platform can sleep separately.
        IslandOf(*other).island = &IslandOf(body);
        return;
    }
    btRigidBody& kinematic = other->Bullet();
    // A negative index also means not yet listed, so a kinematic body is measured once a step,
    // before its velocity is read below.
    if (kinematic.getWorldArrayIndex() < 0) {
        // The solver tells kinematic bodies apart by this index.
        kinematic.setWorldArrayIndex(static_cast<int>(_kinematicBodies.size()));
        _kinematicBodies.push_back(&kinematic);
        other->MeasureVelocity();
    }
    if (!kinematic.getLinearVelocity().fuzzyZero())
        body.Stir();
}

void World::Solve() {
    constexpr float SlowestBounce = 1;
    for (Body* body : awakeBodies.Items())
        body->Accelerate();

    btContactSolverInfo settings;
    settings.m_timeStep = Clock::PhysicsStep;
    // Contacts that close more slowly than this do not bounce, which lets things settle.
    settings.m_restitutionVelocityThreshold = SlowestBounce;
    if (!_solvedBodies.empty())
        _solver.solveGroup(_solvedBodies.data(), static_cast<int>(_solvedBodies.size()), _manifolds.data(),
                           static_cast<int>(_manifolds.size()), _constraints.data(),
                           static_cast<int>(_constraints.size()), settings, nullptr, nullptr);

    // Without this reset the next step would take these bodies for listed ones and skip measuring
    // them.
    for (btRigidBody* kinematic : _kinematicBodies)
        kinematic->setWorldArrayIndex(-1);
    _kinematicBodies.clear();
    _solvedBodies.clear();
    _manifolds.clear();
    _constraints.clear();
}

// A dynamic body that is dragged along by the write to one above it lists itself, and is put back.
void World::WritePoses() {
    // A copy, because each body's slot is its index in the awake list, and sorting that would
    // break it.
    std::vector<Body*> bodies = awakeBodies.Items();
    std::ranges::stable_sort(bodies, {}, &Body::depth);
    for (Body* body : bodies)
        unwrittenBodies.Add(*body);
    _writingPoses = true;
    unwrittenBodies.Drain([](Body& body) { body.WritePose(); });
    _writingPoses = false;
}

void World::PutIslandsToSleep() {
    const std::vector<Body*>& awake = awakeBodies.Items();
    for (Body* body : awake)
        body->islandRests = true;
    // One restless member keeps its whole island awake. All flags are set in a pass of their own
    // first, as a root may come later in the list than its members.
    for (Body* body : awake)
        IslandOf(*body).islandRests &= body->IsAtRest();
    // Counting down stays right when Sleep takes a body off the list, because the last item, which
    // fills the gap, has already been looked at.
    for (std::size_t index = awake.size(); index-- > 0;)
        if (IslandOf(*awake[index]).islandRests)
            awake[index]->Sleep();
}

void World::UpdateTriggers() {
    for (Pair& pair : _broadphase.TriggerPairs()) {
        const Piece& first = *pair.pieces[0];
        const Piece& second = *pair.pieces[1];
        // The larger version stands for both shapes, given that each change takes a higher number:
        // from 7 and 9, a change of the first to 10 turns 9 into 10 and the pair is tested again.
        const std::uint64_t version = glm::max(first.shape->Version(), second.shape->Version());
        if (std::exchange(pair.seen, version) != version)
            _touches.Set(pair, first.bounds.Overlaps(second.bounds) && Overlap(first.world, second.world));
    }
}

} // namespace engine::physics
