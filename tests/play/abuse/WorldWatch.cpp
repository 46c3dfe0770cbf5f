#include "play/abuse/WorldWatch.h"

#include "actors/bots/BotCharacterBase.h"
#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/machinery/CraneObjectPlatform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "frame/helpers/LayersData.h"
#include "player/character/PlayerCharacter.h"
#include "player/damage/Ragdoll.h"
#include "player/gravitygun/GGunModeService.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/weapons/GravityGunUI.h"
#include "world/buildings/Building.h"

#include <fmt/format.h>

namespace support {

using namespace Code::Logic;
using engine::Object;
using engine::Vec3;

namespace {

std::string Describe(const Object& object) {
    const Vec3 at = object.Position();
    return fmt::format("{} at ({:.2f}, {:.2f}, {:.2f})", object.Path(), at.x, at.y, at.z);
}

/// Checks every pose, and gathers what can fall.
void Visit(const Object& object, std::vector<const Object*>& things) {
    const engine::Pose& pose = object.LocalPose();
    if (!engine::IsFinite(pose.position + pose.rotation * pose.scale))
        throw std::runtime_error("The pose is not finite: " + Describe(object));
    if (!object.ActiveSelf())
        return;
    if (const auto* body = object.Get<engine::RigidBody>();
        body && (!body->IsKinematic() || object.Get<PlacedObject>()))
        things.push_back(&object);
    for (const Object* child : object.Children())
        Visit(*child, things);
}

bool MayBeUnderground(const Object& thing) {
    constexpr float LargestLoad = 15;
    const engine::Container& services = thing.GetEngine().GetContainer();
    const Object* ghost = services.Require<Code::UI::InventoryWindow>().Ghost();
    const IMovableObject* carried = services.Require<Code::UI::IGravityGunUI>().GGunModeService().CurrentObject();
    const auto* bot = thing.GetInParents<BotCharacterBase>();
    const auto* platform = thing.GetInParents<CraneObjectPlatform>();
    const bool hangs = platform && glm::distance(platform->GetObject().Position(), thing.Position()) < LargestLoad;
    // A character whose hips have been carried away only trails after them, and they are watched themselves.
    const auto* ragdoll = thing.Get<Ragdoll>();
    const bool trails = ragdoll && !ragdoll->GetHips().GetObject().IsWithin(thing);
    return hangs || trails || (ghost && thing.IsWithin(*ghost)) ||
           (carried && thing.IsWithin(*carried->GameObject())) || (bot && !bot->IsAlive());
}

/// The gap between the point and the nearest ground or scenery without a body below it. What has a body, a placed
/// building too, may be carried off, and holds nothing up.
std::optional<float> GapBelow(engine::Engine& engine, Vec3 point, const Object& thing) {
    using namespace Code::StaticData;
    constexpr float Lift = 0.3f;
    for (const auto& hit : engine.Get<engine::Physics>().RaycastAll(
             {point + engine::axis::Up * Lift, engine::axis::Down}, engine::Infinity, LayersData::SolidLayers(),
             engine::Triggers::Ignore)) {
        if (!hit.collider->GetObject().IsWithin(thing) && !hit.collider->AttachedBody())
            return hit.distance - Lift;
    }
    return std::nullopt;
}

/// How far a building that has settled stands clear of what is under it: as little as any point of a 3 by 3 grid
/// over its footprint or its base point does. Placing stands the base on the surface under it, which may be a post
/// that the grid misses. Nothing for one that is carried, hangs, falls or is a ghost, whose footprint is off.
std::optional<float> BuildingGap(const Building& building) {
    constexpr float Inset = 0.9f;
    const engine::BoxCollider& footprint = building.BoxCollider();
    const engine::Container& services = building.GetEngine().GetContainer();
    const IMovableObject* carried = services.Require<Code::UI::IGravityGunUI>().GGunModeService().CurrentObject();
    if (!footprint.IsActiveAndEnabled() || !building.Body().IsKinematic() || carried == &building)
        return std::nullopt;
    const engine::Pose& pose = footprint.GetObject().WorldPose();
    const Vec3 half = footprint.Size() / 2.0f;
    float gap = GapBelow(building.GetEngine(), building.GetObject().Position(), building.GetObject())
                    .value_or(engine::Infinity);
    for (const float x : {-Inset, 0.0f, Inset})
        for (const float z : {-Inset, 0.0f, Inset}) {
            const Vec3 bottom = pose.TransformPoint(footprint.Center() + half * Vec3(x, -1, z));
            gap =
                std::min(gap, GapBelow(building.GetEngine(), bottom, building.GetObject()).value_or(engine::Infinity));
        }
    return gap;
}

} // namespace

std::optional<float> BedrockAt(engine::Engine& engine, Vec3 point) {
    using namespace Code::StaticData;
    constexpr float Sky = 500;
    std::optional<float> height;
    for (const auto& hit : engine.Get<engine::Physics>().RaycastAll(
             {engine::WithY(point, Sky), engine::axis::Down}, 2 * Sky, LayersData::LayerByType(LayerType::Ground)))
        if (!hit.collider->AttachedBody())
            height = hit.point.y;
    return height;
}

void WorldWatch::Check(engine::Engine& engine) {
    constexpr float DeepestDent = 1;
    constexpr double SecondsToRecover = 2;
    std::vector<const Object*> things;
    for (const Object* root : engine.GetScene().Roots()) {
        Visit(*root, things);
        if (root->Get<Gunwright::PlayerCharacter>())
            things.push_back(root);
    }

    const double now = engine.Time().Now();
    std::map<int, double> before = std::exchange(_lostSince, {});
    for (const Object* thing : things) {
        const std::optional<float> ground = BedrockAt(engine, thing->Position());
        if ((ground && thing->Position().y > *ground - DeepestDent) || MayBeUnderground(*thing))
            continue;
        const double since = _lostSince[thing->Id()] = before.try_emplace(thing->Id(), now).first->second;
        if (now - since > SecondsToRecover)
            throw std::runtime_error((ground ? "Fallen through the ground: " : "Out of the world: ") +
                                     Describe(*thing));
    }
    CheckNothingFloats(engine);
}

void WorldWatch::CheckNothingFloats(engine::Engine& engine) {
    constexpr float HighestStep = 0.5f;
    // A building is set down 3 s after it is let go, and a corpse falls from any height within that time.
    constexpr double SecondsToLand = 4;
    std::vector<std::pair<const Object*, float>> gaps;
    for (const Building* building : engine.GetScene().FindAll<Building>())
        if (const auto gap = BuildingGap(*building))
            gaps.emplace_back(&building->GetObject(), *gap);
    // One that has lain long enough sinks out of sight.
    for (const BotEnemyFollower* fighter : engine.GetScene().FindAll<BotEnemyFollower>()) {
        const Object& body = fighter->GetObject();
        const std::optional<float> ground = BedrockAt(engine, body.Position());
        if (!fighter->IsAlive() && body.ActiveInHierarchy() && ground && body.Position().y > *ground)
            gaps.emplace_back(&body, GapBelow(engine, body.Position(), body).value_or(engine::Infinity));
    }

    const double now = engine.Time().Now();
    std::map<int, double> before = std::exchange(_floatingSince, {});
    for (const auto& [thing, gap] : gaps) {
        if (gap <= HighestStep)
            continue;
        const double since = _floatingSince[thing->Id()] = before.try_emplace(thing->Id(), now).first->second;
        if (now - since > SecondsToLand)
            throw std::runtime_error(fmt::format("Left floating {:.2f} m up: {}", gap, Describe(*thing)));
    }
}

} // namespace support
