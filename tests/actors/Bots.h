/*
 * Places pedestrians, enemies and allies through the game's own spawning service and hands each
 * back as the component that tests work with, next to short ways to a bot's position and its
 * Damagable.
 */
#pragma once

#include "actors/bots/NpcBotCharacter.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/fighters/AggroBot.h"
#include "actors/bots/states/SharedBotStates.h"
#include "actors/traffic/BotCar.h"
#include "engine/physics/RigidBody.h"
#include "player/Armed.h"
#include "world/spawning/InventorySpawningService.h"

// Bots for arranging a situation, made without the inventory.
namespace support {

inline Code::Services::IInventorySpawningService& SpawnerOf(engine::Engine& engine) {
    return engine.GetContainer().Require<Code::Services::IInventorySpawningService>();
}

inline Code::Logic::NpcBotCharacter& PlacePedestrian(engine::Engine& engine, const std::string& id, engine::Vec3 at) {
    return SpawnerOf(engine).SpawnCharacter(id, at, {}, true)->Require<Code::Logic::NpcBotCharacter>();
}

inline Code::Logic::AggroBot& PlaceEnemy(engine::Engine& engine, const std::string& id, engine::Vec3 at,
                                         bool wanders = false) {
    // The `false` before `wanders` asks for a real fighter, where `true` would give the ghost
    // shown as a preview.
    return SpawnerOf(engine).SpawnEnemy(id, at, {}, false, wanders)->Require<Code::Logic::AggroBot>();
}

inline Code::Logic::AggroBot& PlaceAlly(engine::Engine& engine, const std::string& id, engine::Vec3 at) {
    return SpawnerOf(engine).SpawnAlly(id, at, {}, false)->Require<Code::Logic::AggroBot>();
}

inline engine::Vec3 PlaceOf(const engine::Component& thing) {
    return thing.GetObject().Position();
}

// Health and damage belong to this component, which has to sit on the same object as `owner`, not
// on a child.
inline Code::Logic::Damagable& ReceiverOf(const engine::Component& owner) {
    return owner.GetObject().Require<Code::Logic::Damagable>();
}

} // namespace support
