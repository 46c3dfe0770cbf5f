#include "play/abuse/WorldWatch.h"

#include "actors/bots/BotCharacterBase.h"
#include "actors/machinery/CraneObjectPlatform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "frame/helpers/LayersData.h"
#include "player/character/PlayerCharacter.h"
#include "player/damage/Ragdoll.h"
#include "player/gravitygun/GGunModeService.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/weapons/GravityGunUI.h"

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
}

} // namespace support
