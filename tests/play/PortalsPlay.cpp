/*
 * Watches the scenery at the town's portals move, then walks into the portals and follows where
 * the offered ad leads. The moving parts come first, with their travel noted at each poll. Each
 * portal is then tried twice: an ad closed early leaves the player in town, and a watched one
 * loads the map. A last run without ads expects the failure popup.
 */
#include "frame/staticdata/StaticDataService.h"
#include "support/game/Play.h"
#include "world/portals/BricksPile.h"

namespace support {

using namespace Code;
using engine::Object;
using engine::Vec3;
using Logic::MapType;
using testing::Contains;

namespace {

/// How far an object's local position strays along each axis.
struct Travel {
    const Object& object;
    engine::Bounds reach;

    // Must be called often while the object moves, as a far point reached between two calls goes
    // unseen. The size covers all calls so far.
    Vec3 Note() {
        reach.Include(object.LocalPosition());
        return reach.Size();
    }
};

} // namespace

TEST_F(Play, PortalsLeadOn) {
    const auto named = [&](std::string_view path) -> Object& { return *engine::Ref(GetScene().Find(path)); };
    // Stands 19 out along the portal's own z axis and turns half round from its yaw, so that the
    // player looks back at it.
    const auto face = [&](const Object& portal) {
        Teleport(portal.TransformPoint({0, 0, 19}), engine::EulerAngles(portal.Rotation()).y + 180);
        LookAt(portal.TransformPoint({0, 3.5f, 0}));
    };

    StartQuietTown();
    Travel plane{named("PlaneSway")}, helicopter{named("HelicopterSway")}, stroller{named("Stroller")};
    const auto& start = named("StartPile").Require<Logic::BricksPile>();
    const auto& final = named("FinalPile").Require<Logic::BricksPile>();
    const Object& load = named("ConstructionPortal/Platform");
    const auto watch = [&](const std::function<bool()>& until, std::string_view what) {
        Player().WaitUntil(
            [&] {
                // Noted at each check of the condition, so the three travels add up over all the
                // waits below.
                for (Travel* travel : {&plane, &helicopter, &stroller})
                    travel->Note();
                return until();
            },
            40, what);
    };
    face(named("ConstructionPortal"));
    watch(
        [&] {
            return load.ActiveSelf() &&
                   glm::length(engine::Horizontal(load.Position() - final.GetObject().Position())) < 1.3f;
        },
        "the load to swing across");
    EXPECT_GT(load.Position().y, 3.5f);
    Player().Shot("PortalConstruction");
    watch([&] { return start.IsFullHidden() && final.IsFullShown(); }, "two loads to be moved");
    watch([&] { return start.IsFullShown() && final.IsFullHidden(); }, "the piles to be reset");
    EXPECT_NEAR(plane.Note().x, 1.2f, 0.01f);
    EXPECT_NEAR(helicopter.Note().z, 0.5f, 0.01f);
    EXPECT_THAT(glm::length(stroller.Note()), testing::AllOf(testing::Gt(3), testing::Lt(19)));

    for (const MapType map : {MapType::Airport, MapType::Meadow, MapType::Construction}) {
        const std::string name(engine::EnumName(map));
        SCOPED_TRACE(name);
        const Object& portal = named(name + "Portal");
        const auto walkIn = [&] {
            face(portal);
            WalkTo(portal.Find("Gate")->Position(), [&] { return StandIns().IsAdShowing(); });
        };
        // The construction portal has had its picture above.
        if (map != MapType::Construction) {
            face(portal);
            Player().Shot("Portal" + name);
        }
        walkIn();
        CloseAd();
        EXPECT_EQ(GetScene().ActiveName(), "Fallowmere_Buildings");

        // Throws away the events of the closed ad, so that those found below come from the second
        // walk.
        TakeEvents();
        walkIn();
        WatchAd();
        WaitForScene(Get<Services::IStaticDataService>().MapsStaticData().GetMapData(map)->SceneName);
        const auto events = TakeEvents();
        EXPECT_THAT(events, Contains(R"(Entered_Map_PortalOffer {")" + name + R"(":""})"));
        EXPECT_THAT(events, Contains(R"(RV completed {"Map_PortalOffer_)" + name + R"(":"Applovin"})"));
        QuitToMenu();
        StartQuietTown();
    }

    // Set before Restart, so that the game comes up again with no ads to offer.
    _options.ads = sdk::AdSupply::For(sdk::AdsMode::None);
    Restart();
    StartQuietTown();
    face(named("MeadowPortal"));
    WalkTo(named("MeadowPortal/Gate").Position(), [&] { return Player().IsShown("FailedAdPopup"); });
    EXPECT_TRUE(Player().IsShown("FailedAdPopup"));
}

} // namespace support
