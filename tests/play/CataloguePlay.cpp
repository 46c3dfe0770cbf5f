/*
 * Plays through the inventory on two maps: each item offered is selected, its icon compared with
 * the others of its tab, and, if its tab can spawn, placed, examined and removed. The fixture
 * remembers what was tried and gathers the icons across both maps, so the check that nothing was
 * missed has to follow both visits. A last pass spawns one of each persistent item and compares
 * the ids before and after a save. A separate test drives a car over a ramp.
 */
#include "actors/vehicles/Vehicle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Studio.h"
#include "engine/ui/Image.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/damage/Health.h"
#include "support/game/Play.h"
#include "ui/inventory/InventoryTabs.h"
#include "ui/inventory/InventoryWindow.h"
#include "world/objects/PlacedObject.h"
#include "world/spawning/InventorySpawningService.h"

#include <set>

namespace {

using namespace engine;
using Code::Logic::MapType;
using Code::Logic::PlacedObject;
using Code::Services::IInventorySpawningService;
using Code::Services::IStaticDataService;
using Code::StaticData::InventoryData;
using Code::UI::InventoryTab;
using Code::UI::InventoryWindow;
using support::IsNear;
using support::Play;
using Tab = Code::UI::InventoryTabType;

// The tint tells the state of a ghost or a selected object: more green than red means it can be
// placed, more red than green that it is marked for removal. At least one renderer must be
// visible, since the first is taken unchecked.
Color TintOf(const Object& object) {
    return VisibleRenderers(object).front()->DrawnMaterial(0).baseColor;
}

/// How far apart two pictures of one size are: the mean difference of their channels, out of 255.
float Difference(const Picture& one, const Picture& other) {
    float sum = 0;
    // The index runs over the first picture's pixels, so both must have the same size, and not be
    // empty. The four channels weigh a quarter each: a pixel that differs by 8 in one channel
    // alone adds 2 to the sum.
    for (std::size_t index = 0; index < one.pixels.size(); ++index)
        sum += glm::dot(glm::abs(Vec4(one.pixels[index]) - Vec4(other.pixels[index])), Vec4(0.25f));
    return sum / static_cast<float>(one.pixels.size());
}

/// The pictures of one tab's tiles, which must all differ.
class ContactSheet {
public:
    void Add(const std::string& id, const Picture& icon) {
        constexpr float LeastDifference = 1;
        // A fresh picture of the same size serves as the blank to compare with.
        EXPECT_GT(Difference(icon, Picture(icon.size)), LeastDifference) << "The picture is empty";
        for (const auto& [otherId, other] : _icons)
            EXPECT_TRUE(other.size != icon.size || Difference(icon, other) > LeastDifference) << "Like " << otherId;
        _icons.emplace_back(id, icon);
    }

    // Lays the icons out in rows of ten, in the order they were added, and saves them as one PNG
    // for a person to look at.
    void Write(std::string_view name) const {
        constexpr int Columns = 10;
        const glm::ivec2 cell = Sprite().size;
        // Rounds up, so that 23 icons get (23 + 9) / 10 = 3 rows.
        const int count = static_cast<int>(_icons.size()), rows = (count + Columns - 1) / Columns;
        Picture sheet(cell * glm::ivec2(Columns, rows));
        for (int index = 0; index < count; ++index) {
            const Picture& icon = _icons[index].second;
            // Rows are counted down from the highest y, so the first icons land in the last row of
            // cells. With 23 icons, number 12 goes to column 2 and row 3 - 1 - 1 = 1.
            const glm::ivec2 corner = cell * glm::ivec2(index % Columns, rows - 1 - index / Columns);
            // An icon larger than a cell is cropped, and a smaller one fills just part of it, so
            // no copy runs into a neighbour.
            for (int y = 0; y < std::min(icon.size.y, cell.y); ++y)
                std::copy_n(&icon.Pixel(0, y), std::min(icon.size.x, cell.x), &sheet.Pixel(corner.x, corner.y + y));
        }
        sheet.WritePng(support::BuildFolder() / "shots" / fmt::format("Catalogue-{}.png", name));
    }

private:
    std::vector<std::pair<std::string, Picture>> _icons;
};

class CataloguePlay : public Play {
protected:
    /// Tries what the map offers that no earlier map did. Buildings wait for the town, where room is scarcest.
    void TryWhatIsOffered(MapType map, Vec3 stand) {
        StartMap(map);
        for (const InventoryTab& tab : InventoryTab::All())
            for (const InventoryData& item : Items(tab)) {
                // The order matters: emplace comes last, so an item is marked as tried only once
                // it is offered here and is not a building waiting for the town. Marking it
                // earlier would make the next map skip it.
                if (!item.IsOfferedOn(map) || (tab.type == Tab::Buildings && map != MapType::Fallowmere) ||
                    !_tried.emplace(tab.type, item.ID).second)
                    continue;
                SCOPED_TRACE(item.ID);
                // Placing and exploring move the hero, so each item starts again from the same
                // spot.
                Teleport(stand);
                SelectItem(tab.type, item.ID);
                const auto& icon = Player().Find("Items/" + item.ID + "/Icon").Require<Image>().GetSprite();
                _sheets[tab.type].Add(item.ID, PaintSprite(GetEngine(), *icon));
                // Tabs without a spawn function have nothing to place, and get the icon check
                // alone.
                if (tab.spawn)
                    PlaceAndRemove(tab.type, item.ID);
            }
        QuitToMenu();
    }

    void ExpectAllWereTried() {
        // The key pairs the tab with the id, so an id that appears under two tabs must have been
        // tried under both.
        for (const InventoryTab& tab : InventoryTab::All())
            for (const InventoryData& item : Items(tab))
                EXPECT_TRUE(_tried.contains({tab.type, item.ID})) << "No map offers " << item.ID;
        for (const auto& [tab, sheet] : _sheets)
            sheet.Write(EnumName(tab));
    }

    /// One of everything, in rows beside the runway. Enemies and allies are not saved.
    void ExpectAllComeBackFromASave() {
        constexpr int Columns = 8;
        constexpr float Spacing = 26;
        StartMap(MapType::Airport);
        auto& spawning = Get<IInventorySpawningService>();
        // A multiset also counts repeats, so an object that comes back twice shows up as well as
        // one that is lost.
        std::multiset<std::string> placed;
        for (const Tab type : {Tab::Characters, Tab::Vehicles, Tab::Machinery, Tab::Buildings, Tab::Interior})
            for (const InventoryData& item : Items(InventoryTab::Of(type))) {
                // The number placed so far gives the cell. Item 10 falls in column 2 of row 1,
                // which is 52 to the side of the first and 26 further along, at x = -122 and z =
                // -214.
                const int index = static_cast<int>(placed.size());
                const Vec3 place = Vec3(-70, 0, -240) + Vec3(-(index % Columns), 0, index / Columns) * Spacing;
                // Calls the tab's spawn function directly, without going through the window and
                // its ghost.
                InventoryTab::Of(type).spawn(spawning, {item.ID, GroundAt(place), {}});
                placed.insert(item.ID);
            }
        SaveGame();
        LoadGame(MapType::Airport);

        // The service is asked for again after loading, instead of relying on the reference taken
        // before it.
        const auto& loaded = Get<IInventorySpawningService>();
        std::multiset<std::string> found;
        // Five tabs were spawned but four lists are read: machinery has no list of its own and
        // must turn up in one of these.
        for (const auto* list : {&loaded.PersistentBotCharacters(), &loaded.PersistentPlayerVehicles(),
                                 &loaded.PersistentBuildings(), &loaded.PersistentInterior()})
            for (const Code::Logic::IPersistentObject* object : *list)
                found.insert(object->Id());
        EXPECT_THAT(found, testing::ContainerEq(placed));
    }

private:
    const std::vector<InventoryData>& Items(const InventoryTab& tab) { return tab.Items(Get<IStaticDataService>()); }

    // Casts a ray down from a height of 100 against the Ground layer alone, so that objects on
    // other layers don't raise the result. Where there is no ground below, value() throws and the
    // test ends there.
    Vec3 GroundAt(Vec3 place) {
        const LayerMask ground = GetEngine().GetContent().Layers().MaskOf({"Ground"});
        return GetEngine().Get<Physics>().Raycast({WithY(place, 100), axis::Down}, Infinity, ground).value().point;
    }

    void PlaceAndRemove(Tab tab, const std::string& id) {
        constexpr float Clearance = 5;
        const Ref ghost = Get<InventoryWindow>().Ghost();
        const Vec3 stand = HeroPosition(), size = ghost->Require<PlacedObject>().BoxCollider().Size();
        // Leaves 5 between the hero and the near edge, whichever way the box is turned. For a box
        // 8 by 12 the centre goes 5 + 6 = 11 ahead.
        const Vec3 site = GroundAt(stand + axis::Forward * (Clearance + std::max(size.x, size.z) / 2));
        AimGhostAt(site);
        // The placement is made only once the ghost has turned green, and ten seconds without that
        // fail with the item's id.
        Player().WaitUntil([&] { return TintOf(*ghost).g > TintOf(*ghost).r; }, 10, "a green ghost of " + id);

        // A Ref and not a plain reference, because it has to be tested after the object is gone.
        const Ref object = Spawn(tab, id, site);
        EXPECT_THAT(object->Position(), IsNear(site, 1.5f));
        Player().Wait(1);
        // After a second to settle, the height must match far more closely than the position just
        // after placing. It must also stand within about 11 degrees of upright and be almost at
        // rest, so nothing sinks, tips or slides.
        EXPECT_NEAR(object->Position().y, site.y, 0.15f);
        EXPECT_GT(object->Up().y, 0.98f);
        EXPECT_LT(glm::length(object->Require<PlacedObject>().Body().Velocity()), 0.1f);

        if (tab == Tab::Buildings) {
            Explore(*object);
            // Exploring leaves the hero inside or on top, from where the removal could not be
            // aimed as it was planned.
            Teleport(stand);
        }
        Remove(*object);
        EXPECT_FALSE(object);
    }

    /// In through its door, where a sofa must fit, or up to its top.
    void Explore(const Object& building) {
        // The parts named in the prefab choose the route: "Inside" needs a "Doorstep" as well,
        // "WayUp" needs at least one child, and a building with neither is not explored.
        if (const Object* inside = building.Find("Inside")) {
            const Vec3 doorstep = building.Find("Doorstep")->Position();
            EXPECT_TRUE(GetEngine().Get<Navigation>().CalculatePath(doorstep, inside->Position()).IsComplete());
            Teleport(doorstep);
            // Stops one short of the middle, so that the sofa, two beyond it, is placed three
            // ahead of the hero.
            WalkTo(inside->Position() - axis::Forward);
            const Vec3 sofaSite = inside->Position() + axis::Forward * 2.0f;
            const Object& sofa = Spawn(Tab::Interior, "Sofa", sofaSite);
            EXPECT_TRUE(sofa.IsWithin(building));
            // The height shows that the sofa stands on the floor and not on the roof.
            EXPECT_NEAR(sofa.Position().y, sofaSite.y, 0.1f);
        } else if (const Object* way = building.Find("WayUp")) {
            Teleport(way->Children().front()->Position());
            // The children are walked in their order, and the height is checked at each, so
            // falling off halfway is reported by the name of the stop.
            for (const Object* stop : way->Children()) {
                WalkTo(stop->Position());
                EXPECT_NEAR(HeroPosition().y, stop->Position().y, 0.4f) << stop->Name();
            }
        }
    }

    /// Aims across its footprint until it is selected, since the middle of an arch or a tower is thin air.
    void Remove(Object& object) {
        const Ref target = object;
        const auto& footprint = object.Require<PlacedObject>().BoxCollider();
        Player().Tap("RemoveMode");
        // Offsets are fractions of the bounds, sideways and up. On a box 10 wide and 20 high,
        // {0.3, -0.3} aims 3 to the side and 6 below the centre.
        for (const Vec2& offset : {Vec2{0, 0}, {0, -0.3f}, {0.3f, -0.3f}, {0, 0.15f}, {0, 0.3f}, {0, 0}}) {
            const Bounds bounds = footprint.WorldBounds();
            LookAt(bounds.Center() + bounds.Size() * Vec3(offset, 0));
            // One step lets the selection follow the new aim before the tint is read.
            Player().Step();
            if (TintOf(object).r > TintOf(object).g)
                break;
        }
        EXPECT_GT(TintOf(object).r, TintOf(object).g);
        // Copied before the tap, since the object may be gone when the message is put together.
        const std::string name = object.Name();
        Player().Tap("Remove");
        Player().WaitUntil([&] { return !target; }, 1, "the removal of " + name);
    }

    std::set<std::pair<Tab, std::string>> _tried;
    std::map<Tab, ContactSheet> _sheets;
};

} // namespace

PLAY_WITH(CataloguePlay, WholeCatalogue) {
    // The airport comes first, so whatever both maps offer is tried there, except the buildings,
    // which are left to the second visit.
    TryWhatIsOffered(MapType::Airport, {-70, 0, -200});
    TryWhatIsOffered(MapType::Fallowmere, {0, 0, -37});
    ExpectAllWereTried();
    ExpectAllComeBackFromASave();
}

TEST_F(Play, JumpTheStuntRamp) {
    const Vec3 site{-70, 0, -180};
    StartMap(MapType::Airport);
    Get<IInventorySpawningService>().SpawnBuilding("StuntRamp", site, Euler(0, 180, 0), true);
    // Starts 60 before the ramp, which gives the car its run-up along +z.
    const auto& car = PlaceVehicle("Hatchback", site - axis::Forward * 60.0f);
    const Object& body = car.GetObject();
    const auto& health = *body.GetInChildren<Code::Logic::Health>();
    StandBeside(car);
    EnterVehicle(car);
    const float unhurt = health.CurrentHealth();

    Player().Hold("Gas");
    // Eleven past the ramp's position the car must still be higher than 3, which shows that it is
    // flying and did not just roll past.
    Player().WaitUntil([&] { return body.Position().z > site.z + 11; }, 10, "the jump");
    EXPECT_GT(body.Position().y, 3);
    Player().Shot("StuntRamp");
    Player().Wait(3);
    EXPECT_GT(body.Up().y, 0.98f);
    // Compared exactly: the landing may not cost any health at all.
    EXPECT_EQ(health.CurrentHealth(), unhurt);
}
