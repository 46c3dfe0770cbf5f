/*
 * Holds the acts that the monkey draws from, the tables that weigh them and the helpers they
 * share. An act works the screen through the driver, or places, harms and removes things directly
 * to save time or to reach odd states. Helpers look for a thing or a free spot and call GiveUp
 * when there is none, which throws out of the whole act. Frames pass between steps, so a thing met
 * earlier may have gone; acts keep it in an engine::Ref and test that again before use. Some acts
 * leave a finger down, a window open or a load hanging for the next act to meet.
 */
#include "play/abuse/Monkey.h"

#include "actors/interactions/VehicleSeat.h"
#include "actors/machinery/MachineryCrane.h"
#include "actors/routes/RoutePoints.h"
#include "actors/vehicles/Vehicle.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "frame/helpers/LayersData.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/damage/Damagable.h"
#include "player/offers/WeaponOfferSpot.h"
#include "support/engine/UiSearch.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryTabs.h"
#include "ui/inventory/InventoryWindow.h"
#include "ui/weapons/GravityGunUI.h"
#include "world/portals/MapPortalOfferSpot.h"
#include "world/property/ResidentialPlot.h"
#include "world/spawning/InventorySpawningService.h"

#include <fmt/format.h>

namespace support {

using namespace Code::Logic;
using Code::Services::IInventorySpawningService;
using Code::Services::IStaticDataService;
using Code::StaticData::LayersData;
using Code::StaticData::LayerType;
using Code::UI::InventoryTab;
using Code::UI::InventoryTabType;
using engine::Vec2;
using engine::Vec3;
using engine::axis::Up;

namespace {

constexpr auto Stick = "JoystickCanvas/Stick";
constexpr float Deadly = 1e5f;

// Throws the type that Try takes for a thwarted act, so the run goes on. Being noreturn, it can
// end a function such as FreeSpotNear that must return a value.
[[noreturn]] void GiveUp(std::string_view reason) {
    throw DriverError(reason, std::source_location::current());
}

} // namespace

// These weigh 105 in all and are joined by one of the two tables below. A weight is thus a share
// of the sum, not a percentage: "fumble" has 40 of 219 lots on foot and 40 of 225 in a vehicle.
const std::vector<Monkey::Act> Monkey::ActsAnywhere{
    {"fumble", 40, &Monkey::Fumble},   {"press keys", 6, &Monkey::PressKeys},
    {"idle", 6, &Monkey::Idle},        {"lose focus", 5, &Monkey::LoseFocus},
    {"stutter", 5, &Monkey::Stutter},  {"change the ads", 4, &Monkey::ChangeAdSupply},
    {"harm", 8, &Monkey::Harm},        {"remove anything", 6, &Monkey::RemoveAnything},
    {"scatter", 12, &Monkey::Scatter}, {"die", 4, &Monkey::Die},
    {"save", 4, &Monkey::Save},        {"quit", 1, &Monkey::Quit},
    {"rest", 3, &Monkey::TryControls}, {"restart", 1, &Monkey::Restart},
};

const std::vector<Monkey::Act> Monkey::ActsOnFoot{
    {"roam", 12, &Monkey::Roam},
    {"travel", 8, &Monkey::Travel},
    {"spawn", 20, &Monkey::Spawn},
    {"remove", 8, &Monkey::Remove},
    {"fire", 14, &Monkey::Fire},
    {"grab", 24, &Monkey::Grab},
    {"board", 12, &Monkey::Board},
    {"hook", 4, &Monkey::Hook},
    {"drop a house", 6, &Monkey::DropHouse},
    {"save while carrying", 3, &Monkey::SaveWhileCarrying},
    {"build on a road", 3, &Monkey::BuildOnRoad},
};

// Weighs 120, so with the common acts "drive" comes up in 80 of 225 turns, or about 36 in 100.
const std::vector<Monkey::Act> Monkey::ActsInVehicles{
    {"drive", 80, &Monkey::Drive}, {"hook", 20, &Monkey::Hook}, {"get out", 20, &Monkey::GetOut}};

// The body is in this file, so other files cannot instantiate it. The reference is good only while
// the object lives; a caller that lets frames pass should keep it in an engine::Ref.
template <class T>
T& Monkey::Any() {
    const engine::Object* ghost = _play.Get<Code::UI::InventoryWindow>().Ghost();
    std::vector<T*> all = _play.GetScene().FindAll<T>();
    // The inventory's ghost is a preview and not a thing in the world, so its parts are left out
    // along with inactive objects.
    std::erase_if(all, [&](const T* one) {
        return !one->GetObject().ActiveInHierarchy() || (ghost && one->GetObject().IsWithin(*ghost));
    });
    if (all.empty())
        GiveUp("there is none");
    // Half of the time the nearest, which is the one that is carried, ridden or fought.
    const Vec3 hero = _play.HeroPosition();
    const auto distance = [&](const T* one) { return glm::distance(one->GetObject().Position(), hero); };
    // Taking the minimum needs a non-empty list, which the check above ensures. The random half
    // may hit the nearest one as well.
    T& chosen = *(Chance(0.5f) ? std::ranges::min(all, {}, distance) : _random.Pick(all));
    Note("  " + chosen.GetObject().Path());
    return chosen;
}

// High up, only the edge of the world can lie between a spot and the middle of the map.
Vec3 Monkey::FreeSpotNear(Vec3 point, float distance, float room) {
    // Each try turns to a new heading at the same distance. With a distance of 0 all tries look at
    // the same spot, so they fail or succeed together unless something moves.
    constexpr int MostTries = 12;
    constexpr float Sky = 90;
    auto& physics = _play.GetEngine().Get<engine::Physics>();
    for (int tries = 0; tries < MostTries; ++tries) {
        // The height of the point is thrown away: from (10, 3, 0), a distance of 5 and a heading
        // of 0 give (10, 90, 5).
        const Vec3 above =
            engine::WithY(point + engine::Euler(0, _random.Range(0.0f, 360.0f), 0) * Vec3(0, 0, distance), Sky);
        // Starts at 90 and reaches 180 down, so ground as low as -90 is found.
        const auto ground =
            physics.Raycast({above, engine::axis::Down}, 2 * Sky, LayersData::SolidLayers(), engine::Triggers::Ignore);
        const Vec3 outwards = engine::Horizontal(above);
        // Looks from above the middle of the map to the spot and on by the room needed. For a spot
        // at (30, 40) with room 7 that is 50 + 7 = 57, and a hit on the way means the spot is
        // outside or too near the edge.
        const bool beyondEdge =
            physics.Raycast({Up * Sky, outwards}, glm::length(outwards) + room, {}, engine::Triggers::Ignore)
                .has_value();
        // The first thing below must be ground, so roofs and the like are refused. The box is
        // raised by its room and 0.4 more, so that the ground itself does not count as an
        // obstacle.
        if (ground && !beyondEdge && ground->collider->Layer() == LayersData::LayerMaskByType(LayerType::Ground) &&
            physics.OverlapBox(ground->point + Up * (room + 0.4f), Vec3(room), {}, {}, engine::Triggers::Ignore)
                .empty())
            return ground->point;
    }
    GiveUp("there is no room");
}

// Puts him at the given distance and turned towards the point, which is why callers can then
// simply push the stick forward to reach it.
void Monkey::StandNear(Vec3 point, float distance) {
    if (Ridden() || Player().IsShown("ReviveButton"))
        GiveUp("he is not on his feet");
    const Vec3 spot = FreeSpotNear(point, distance, 0.8f);
    // The angle is measured from the z axis towards x: a point 4 further along z gives 0 degrees,
    // and one 4 further along x gives 90.
    _play.Teleport(spot, glm::degrees(std::atan2(point.x - spot.x, point.z - spot.z)));
}

void Monkey::FaceAnything() {
    // If there is no room for the new thing, the whole act is given up here.
    if (Chance(0.3f))
        PlaceAnything(_play.HeroPosition(), 10, 40);
    const engine::Ref thing = Any<PlacedObject>();
    const engine::Bounds bounds = thing->BoxCollider().WorldBounds();
    // Half the diagonal keeps him outside the box from any side. Bounds of 6 by 2 by 3 have a
    // diagonal of 7, so he stands 5 to 11.5 from the centre.
    StandNear(bounds.Center(), glm::length(bounds.max - bounds.min) / 2 + _random.Range(1.5f, 8.0f));
    // The bounds are read anew, because the thing may have moved or gone while he was brought
    // there.
    if (thing)
        _play.LookAt(thing->BoxCollider().WorldBounds().Center());
}

std::vector<Vec2> Monkey::ControlsOnScreen() const {
    std::vector<Vec2> pixels;
    // Lists only controls that a finger could reach now, so the result may be empty, and it is out
    // of date once the screen changes.
    for (const engine::Canvas* canvas : _play.GetEngine().Get<engine::Ui>().Canvases())
        for (const engine::Control* control : canvas->GetObject().GetAllInChildren<engine::Control>())
            if (ObstacleTo(control->GetObject()).empty())
                pixels.push_back(*PixelOf(control->GetObject()));
    return pixels;
}

void Monkey::PutFingerOn(Vec2 pixel) {
    // The finger is entered in _fingers as it is pressed, so LiftFingers can find it. Numbers only
    // go up, so a lifted finger's number is not used again.
    _play.GetEngine().Get<engine::Input>().PressFinger(_fingers.emplace_back(_nextFinger++), pixel);
}

const std::string& Monkey::AnyItem(const InventoryTab& tab) {
    const std::string& id = _random.Pick(tab.Items(_play.Get<IStaticDataService>())).ID;
    Note("  " + id);
    return id;
}

void Monkey::PlaceAnything(Vec3 point, float nearest, float farthest) {
    const auto tabs = InventoryTab::All();
    const InventoryTab& tab = _random.Pick(tabs);
    // A tab without a spawn function places nothing and does not give up, so callers cannot count
    // on a new thing.
    if (!tab.spawn)
        return;
    const float room = tab.type == InventoryTabType::Buildings          ? 7
                       : tab.objectType == InventoryObjectType::Vehicle ? 4
                                                                        : 1;
    // With farthest at 0, as Hook asks, nearly no room is needed. The spot is still the ground
    // below the point, not the point itself.
    const Vec3 spot = FreeSpotNear(point, _random.Range(nearest, farthest), farthest > 0 ? room : 0.1f);
    const engine::Quat heading = engine::Euler(0, _random.Range(0, 4) * 90, 0);
    tab.spawn(_play.Get<IInventorySpawningService>(), {AnyItem(tab), spot, heading});
}

void Monkey::SelectAnyItem(InventoryTabType tab) {
    constexpr int MostAds = 3;
    _play.SelectTab(tab);
    const std::string& id = AnyItem(InventoryTab::Of(tab));
    const engine::Ref tile = Player().ScrollTo("Items/" + id).Require<Code::UI::InventoryItemUI>();
    Player().Tap(*tile);
    // A locked item is unlocked by watching ads, and each tap may start one that Uncover sits out.
    // The tile is tested again after that, since it may have gone or been unlocked meanwhile. An
    // item still locked at the end is left so.
    for (int ads = 0; ads < MostAds && tile && tile->IsLocked(); ++ads) {
        Uncover();
        if (tile && tile->IsLocked())
            Player().Tap(*tile);
    }
}

// Several fingers may land or lift in one frame.
void Monkey::Fumble() {
    constexpr std::size_t MostFingers = 4;
    auto& input = _play.GetEngine().Get<engine::Input>();
    const Vec2 screen = _play.GetEngine().ScreenSize();
    for (int moves = _random.Range(4, 24); moves > 0; --moves) {
        // Maps -1..1 to the whole screen: on 1280 by 720, the direction (0, 0.5) lands at (640,
        // 540).
        const Vec2 anywhere = (AnyDirection() + 1.0f) / 2.0f * screen;
        // With no finger down one must land, as there is nothing to move or lift. With one to
        // three down, 45 in 100 moves add a finger, about 14 drag one and about 41 lift one.
        // Fingers still down at the end stay for later acts.
        if (_fingers.empty() || (_fingers.size() < MostFingers && Chance(0.45f))) {
            const std::vector<Vec2> controls = ControlsOnScreen();
            // Mostly aims at a reachable control, up to 20 pixels off on each axis so that edges
            // and near misses are tried too.
            PutFingerOn(controls.empty() || Chance(0.15f) ? anywhere : _random.Pick(controls) + AnyDirection() * 20.0f);
        } else if (const int finger = _random.Pick(_fingers); Chance(0.25f)) {
            input.MoveFinger(finger, anywhere);
        } else {
            input.LiftFinger(finger);
            std::erase(_fingers, finger);
        }
        Player().Step(Chance(0.6f) ? _random.Range(0, 3) : _random.Range(3, 20));
    }
}

void Monkey::PressKeys() {
    constexpr std::array Names{"W", "A", "S", "D", "Space", "E", "F", "I", "J", "Q", "R", "Enter", "Escape", "Tab"};
    auto& input = _play.GetEngine().Get<engine::Input>();
    for (int presses = _random.Range(4, 20); presses > 0; --presses) {
        // Down and up are drawn independently of the key's state, so keys overlap, repeat and are
        // released without having been pressed.
        input.SetKey(_random.Pick(Names), Chance(0.55f));
        Player().Step(_random.Range(0, 10));
    }
    // Keys have no list like _fingers from which a later act could release them, so all are let go
    // here. One left down would keep an axis busy and fail RequireNothingStuck.
    for (const char* name : Names)
        input.SetKey(name, false);
}

void Monkey::Idle() {
    WaitUpTo(6);
}

void Monkey::LoseFocus() {
    constexpr std::array<glm::ivec2, 3> Screens{{{1280, 720}, {1024, 768}, {1680, 720}}};
    engine::Engine& engine = _play.GetEngine();
    engine.SetFocused(false);
    engine.SetPaused(Chance(0.5f));
    WaitUpTo(4);
    // The size changes while the game is in the background, so it finds a new layout on coming
    // back. The new size stays for the acts that follow.
    engine.SetScreenSize(_random.Pick(Screens));
    engine.SetPaused(false);
    engine.SetFocused(true);
}

void Monkey::Stutter() {
    // Drives the engine directly to choose the length of each frame. Frames of no time at all are
    // mixed with long ones, which tries code that divides by the frame time or moves in big steps.
    for (int frames = _random.Range(1, 20); frames > 0; --frames)
        _play.GetEngine().RunFrame(Chance(0.3f) ? 0 : _random.Range(0.0f, 0.4f));
}

void Monkey::ChangeAdSupply() {
    // Goes back to the default supply first, so 6 times in 10 the act ends a spell of poor ads.
    // What it sets lasts until this act, EnterMap or ComeToRest sets it again.
    sdk::AdSupply& supply = _play.StandIns().Supply() = {};
    if (Chance(0.4f))
        supply = {.connected = Chance(0.5f),
                  .mediationLoads = Chance(0.6f),
                  .offlineLoads = Chance(0.6f),
                  .showFails = Chance(0.5f)};
}

void Monkey::Harm() {
    auto& victim = Any<Damagable>();
    // Nothing reaches a vehicle on the hook, whose colliders are off.
    if (const auto* vehicle = victim.GetObject().Get<Vehicle>(); !vehicle || vehicle->MovableObject())
        victim.TakeDirectionalDamage(_random.OnUnitSphere(), Chance(0.5f) ? Deadly : 40);
}

void Monkey::RemoveAnything() {
    // Calls the thing itself, past the inventory's button that Remove uses. A thing that must not
    // be removed is left alone, and the act counts as done.
    if (auto& thing = Any<PlacedObject>(); thing.RemovableObject())
        thing.Remove();
}

// The inventory takes seconds for each thing, so crowds are made without it.
void Monkey::Scatter() {
    // If one finds no room the act ends there, and those already placed stay.
    for (int count = _random.Range(1, 8); count > 0; --count)
        PlaceAnything(_play.HeroPosition(), 4, 25);
}

void Monkey::Die() {
    const Vehicle* vehicle = Ridden();
    // In a vehicle it is the vehicle that takes the blow, not the man in it. Reviving is left to
    // Uncover in a later turn.
    Damagable& victim =
        vehicle ? vehicle->GetObject().Require<Damagable>() : *_play.Hero().GetPlayerComponents().Damagable;
    victim.TakeDirectionalDamage(_random.OnUnitSphere(), Deadly);
    WaitUpTo(3);
}

void Monkey::Save() {
    // The button is tapped only if needed, because with the menu already open it would close it.
    if (!Player().IsShown("SaveButton"))
        Player().Tap("MenuButton");
    Player().Tap("SaveButton");
    Player().WaitFor("SavePopup/Confirm", 1);
    Player().Tap("SavePopup/Confirm");
}

void Monkey::Quit() {
    if (!Player().IsShown("QuitButton"))
        Player().Tap("MenuButton");
    Player().Tap("QuitButton");
    Player().WaitFor("QuitPopup/Confirm", 1);
    Player().Tap("QuitPopup/Confirm");
}

void Monkey::Restart() {
    // Must come before the restart, while the old clock can still be read. After 100 seconds
    // played, the count goes on as 100 plus whatever the new clock shows.
    _secondsBeforeRestart = SecondsPlayed();
    // Forgotten rather than lifted: they were pressed in the game that ends here, and so were the
    // sights kept by _watch.
    _fingers.clear();
    _watch = {};
    _play.Restart();
}

void Monkey::EnterMap() {
    const auto& maps = _play.Get<IStaticDataService>().MapsStaticData().MapDatas;
    _play.StandIns().Supply() = {};
    TapIfShown("Back");
    // The first map is always started afresh. Later, loading is given up if there is nothing to
    // load, and then _mapsEntered does not grow.
    if (_mapsEntered > 0 && Chance(0.5f)) {
        Player().Tap("LoadGame");
        TapIfShown("List/" + _random.Pick(maps).ID());
        Player().Tap("LoadSave");
    } else {
        // Every other one is the town, which has most to go wrong.
        const auto& map = maps[_mapsEntered % 2 == 1 ? 0 : (_seed + _mapsEntered / 2) % maps.size()];
        Note("  " + map.ID());
        _play.StartMap(map.MapType);
    }
    ++_mapsEntered;
}

void Monkey::Roam() {
    for (int legs = _random.Range(1, 4); legs > 0; --legs) {
        Player().Push(Stick, AnyDirection() * 2.0f);
        Player().DragView(AnyDirection() * Vec2(300, 80));
        TapIfShown("JumpButton");
        WaitUpTo(2);
    }
}

// To an offer, a portal, a plot, or as far out as the world goes.
void Monkey::Travel() {
    if (Chance(0.3f)) {
        const Vec3 outwards = engine::Euler(0, _random.Range(0.0f, 360.0f), 0) * engine::axis::Forward;
        // At this height only the edge can be hit, as in FreeSpotNear. Finding none is a fault of
        // the world and not a thwarted act, so a plain runtime_error ends the run.
        const auto edge = _play.GetEngine().Get<engine::Physics>().Raycast({Up * 90.0f, outwards}, engine::Infinity, {},
                                                                           engine::Triggers::Ignore);
        if (!edge)
            throw std::runtime_error("The world has no edge");
        StandNear(edge->point, 6);
    } else {
        // Works out at 30 portals, 35 weapon offers and 35 plots in 100. Where the map has none of
        // the chosen kind, Any gives up.
        const engine::Component& sight = Chance(0.3f)   ? static_cast<engine::Component&>(Any<MapPortalOfferSpot>())
                                         : Chance(0.5f) ? static_cast<engine::Component&>(Any<WeaponOfferSpot>())
                                                        : Any<ResidentialPlot>();
        StandNear(sight.GetObject().Position(), 5);
    }
    Player().PushFor(Stick, {0, 1}, 1.5);
}

void Monkey::Spawn() {
    const auto tabs = InventoryTab::All();
    SelectAnyItem(_random.Pick(tabs).type);
    for (int count = _random.Range(1, 4); count > 0; --count) {
        Player().DragView(AnyDirection() * Vec2(250, 60));
        Player().Tap("InventoryActions/Spawn");
        WaitUpTo(1.5f);
    }
    // Now and then the inventory stays open, so later acts have to cope with it.
    if (Chance(0.8f))
        _play.CloseInventory();
}

void Monkey::Remove() {
    _play.OpenInventory();
    TapIfShown("RemoveMode");
    FaceAnything();
    Player().Tap("InventoryActions/Remove");
    if (Chance(0.8f))
        _play.CloseInventory();
}

void Monkey::Fire() {
    if (Chance(0.4f))
        SelectAnyItem(InventoryTabType::Weapons);
    // Choosing a weapon leaves the inventory open over the controls, so this comes after it.
    CloseWindows();
    if (!Player().IsShown("FireButton"))
        Player().Tap("GunButton");
    FaceAnything();
    // The finger is not lifted here, so the gun may go on firing into the next acts.
    PutFingerOn(Player().MiddleOf("FireButton"));
    WaitUpTo(3);
}

void Monkey::TakeGravityGun() {
    CloseWindows();
    if (Chance(0.3f))
        Player().Tap("SwitchGravityGun");
    // The grab button shows only with the gravity gun in hand, so seeing it means nothing need be
    // tapped. Otherwise the simple gun is tried first, then the pushing one.
    if (!Player().IsShown("GrabButton") && !TapIfShown("SimpleGunButton"))
        Player().Tap("PushingGunButton");
    // Taking up a gun may bring up an ad or a popup, which would cover the grab button.
    Uncover();
    if (!IsInMap())
        GiveUp("the map has gone");
}

void Monkey::Lift(const PlacedObject* thing) {
    if (thing)
        _play.LookAt(thing->BoxCollider().WorldBounds().Center());
    else
        FaceAnything();
    PutFingerOn(Player().MiddleOf("GrabButton"));
    Player().Step(2);
    // Lifting nothing is no reason to give up: he swings about all the same.
    if (_play.Get<Code::UI::IGravityGunUI>().GGunModeService().MovingObject())
        Note("  lifted");
    for (int swings = _random.Range(1, 5); swings > 0; --swings) {
        Player().Push(Stick, AnyDirection());
        Player().DragView(AnyDirection() * Vec2(400, 200), _random.Range(0.02f, 0.5f));
        WaitUpTo(0.5f);
    }
}

// The finger stays on the button, so the next acts may find the thing still in the air.
void Monkey::Grab() {
    // An old finger may still be holding a thing or the trigger, so the hand is emptied first.
    LiftFingers();
    TakeGravityGun();
    Lift();
    if (Chance(0.6f))
        LiftFingers();
}

// A house let go over a car, a person or the player himself, which could move off and leave it hanging.
void Monkey::DropHouse() {
    LiftFingers();
    TakeGravityGun();
    const InventoryTab& buildings = InventoryTab::Of(InventoryTabType::Buildings);
    const Vec3 site = FreeSpotNear(_play.HeroPosition(), 16, 7);
    engine::Object* built = buildings.spawn(_play.Get<IInventorySpawningService>(), {AnyItem(buildings), site, {}});
    const engine::Ref house = built ? built->Get<PlacedObject>() : nullptr;
    if (!house)
        GiveUp("it was not built");
    // The house gets a frame to come to life, in which it may also vanish, hence the second test.
    Player().Step();
    if (!house)
        GiveUp("it has gone");
    const engine::Bounds bounds = house->BoxCollider().WorldBounds();
    StandNear(bounds.Center(), glm::length(bounds.max - bounds.min) / 2 + _random.Range(2.0f, 6.0f));
    if (house)
        _play.LookAt(house->BoxCollider().WorldBounds().Center());
    PutFingerOn(Player().MiddleOf("GrabButton"));
    Player().Step(2);
    // Looking above the house while the button is held raises it, which makes room below for what
    // it is to fall on.
    if (house)
        _play.LookAt(house->GetObject().Position() + Up * _random.Range(4.0f, 12.0f));
    WaitUpTo(1);
    if (!house || !_play.Get<Code::UI::IGravityGunUI>().GGunModeService().MovingObject())
        GiveUp("it was not lifted");
    Note("  lifted");
    // Takes the place from where the house hangs now and the height from the ground where it was
    // built.
    const Vec3 under = engine::WithY(house->GetObject().Position(), site.y);
    // One draw decides who goes under: a vehicle below 0.4, a person below 0.7 and the player
    // above that. It is kept, because the player's turn comes only after the house is let go, as
    // he is the one holding it.
    const float pick = _random.Value();
    if (pick < 0.4f) {
        _play.PlaceVehicle(AnyItem(InventoryTab::Of(InventoryTabType::Vehicles)), under,
                           float(_random.Range(0, 4) * 90));
    } else if (pick < 0.7f) {
        const InventoryTab& people =
            InventoryTab::Of(Chance(0.5f) ? InventoryTabType::Characters : InventoryTabType::Enemies);
        people.spawn(_play.Get<IInventorySpawningService>(), {AnyItem(people), under, {}});
    }
    LiftFingers();
    if (pick >= 0.7f) {
        Player().Step();
        _play.Teleport(under);
    }
    WaitUpTo(4);
}

// What the map keeps is read back whether or not something is in the air.
void Monkey::SaveWhileCarrying() {
    if (Ridden() || Chance(0.4f)) {
        Hook();
    } else {
        LiftFingers();
        TakeGravityGun();
        Lift();
    }
    Save();
}

// Cars keep to the roads, so they must find their way past what stands on one.
void Monkey::BuildOnRoad() {
    const InventoryTab& buildings = InventoryTab::Of(InventoryTabType::Buildings);
    const engine::Object& point = Any<RoadPoint>().GetObject();
    // Placed right on the point without FreeSpotNear, which could refuse the spot or shift it off
    // the road.
    buildings.spawn(_play.Get<IInventorySpawningService>(),
                    {AnyItem(buildings), point.Position(), engine::Euler(0, _random.Range(0, 4) * 90, 0)});
    StandNear(point.Position(), 14);
    _play.LookAt(point.Position());
    WaitUpTo(5);
}

void Monkey::Board() {
    const InventoryTab& tab = InventoryTab::Of(Chance(0.6f) ? InventoryTabType::Vehicles : InventoryTabType::Machinery);
    // Half of the time he takes a vehicle already there, perhaps a moving or occupied one, and
    // otherwise a new one with room around it.
    Board(Chance(0.5f) ? Any<Vehicle>() : _play.PlaceVehicle(AnyItem(tab), FreeSpotNear(_play.HeroPosition(), 14, 5)));
}

void Monkey::Board(Vehicle& vehicle) {
    // Taken before any frame passes. The calls below let frames pass in which the vehicle may go,
    // so from here on only the seat is tested and used.
    const engine::Ref seat = vehicle.GetObject().GetInChildren<VehicleSeat>();
    LiftFingers();
    CloseWindows();
    if (!seat)
        GiveUp("it has gone");
    StandNear(seat->GetObject().Position(), 4);
    // He faces the seat, so walking forward should bring him into it. Whether it did is not
    // checked here; Hook looks at Ridden for that.
    Player().PushFor(Stick, {0, 1}, 1.2);
}

void Monkey::Hook() {
    CloseWindows();
    if (!Ridden())
        Board(_play.PlaceVehicle("Crane", FreeSpotNear(_play.HeroPosition(), 12, 5)));
    // Riding something other than a crane gives null as well, so the act is then given up.
    const engine::Ref crane = IsInMap() && Ridden() ? Ridden()->GetObject().Get<MachineryCrane>() : nullptr;
    if (!crane)
        GiveUp("he is in no crane");
    if (!Player().IsShown("HookDown"))
        Player().Tap("Switch");
    if (crane && !crane->Load()) {
        Player().Hold("Extend");
        Player().PushFor("BoomStick", {0, 1}, 3);
        // A distance of 0 puts the load straight below the hook. PlaceAnything may place nothing,
        // and then the wait below can end without a load.
        if (crane)
            PlaceAnything(crane->HookPosition(), 0, 0);
        Player().Wait(2);
        Player().Hold("HookDown");
        // Also ends when the crane has gone, since there is nothing left to wait for.
        Player().WaitUntil([&] { return !crane || crane->Load(); }, 10, "a load");
        // The hook is still being lowered and the boom extended, so both are let go before the
        // hook is moved again.
        Player().ReleaseAll();
        Note("  hooked");
    }
    Player().Hold(Chance(0.7f) ? "HookUp" : "HookDown");
    Player().PushFor("BoomStick", AnyDirection(), _random.Range(0.0f, 4.0f));
    // Otherwise the load stays on the hook, for Drive, GetOut or Save to deal with.
    if (Chance(0.4f))
        Player().Tap("Unhook");
}

void Monkey::Drive() {
    if (!Player().IsShown("Gas"))
        TapIfShown("Switch");
    if (Player().CanTap("Throttle"))
        Player().SetSlider("Throttle", Chance(0.7f) ? 1 : _random.Value());
    // Only some vehicles have all of these, so a pedal that cannot be tapped is passed over. Those
    // held stay down through the legs below, until Try releases them.
    for (const char* pedal : {Chance(0.8f) ? "Gas" : "Brake", Chance(0.6f) ? "Climb" : "Descend"})
        if (Player().CanTap(pedal))
            Player().Hold(pedal);
    // Vehicles without a steering control of their own are steered with the walking stick.
    const char* steering = Player().CanTap("Steering") ? "Steering" : Stick;
    for (int legs = _random.Range(1, 4); legs > 0; --legs)
        Player().PushFor(steering, Chance(0.4f) ? Vec2(0, 0.5f) : AnyDirection(), _random.Range(0.2f, 4.0f));
}

void Monkey::GetOut() {
    // The exit may be hidden behind the other set of controls. Unlike ComeToRest this insists on
    // the taps, so the act is given up if he cannot get out.
    if (!Player().CanTap("PlayerControlCanvas/Exit"))
        Player().Tap("Switch");
    Player().Tap("PlayerControlCanvas/Exit");
}

} // namespace support
