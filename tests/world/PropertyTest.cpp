/*
 * Plays through taking a plot and building a house on it, from the sign and the building window
 * down to the stored record. The fixture creates its own property service over the game's record,
 * factory and navigation service, and hands it to plots that a test adds. Those plots can be
 * bought, while the town's own stay vacant. Tests act by tapping signs or the window, or by
 * calling the service, and then compare the plot, its building and the record.
 */
#include "actors/navigation/BakingNavMeshService.h"
#include "engine/physics/Collider.h"
#include "frame/factories/BuildingsFactory.h"
#include "frame/staticdata/StaticDataService.h"
#include "support/game/Play.h"
#include "ui/property/BuildingWindow.h"
#include "ui/property/PlotInfoUI.h"
#include "ui/windows/SideWindowService.h"
#include "world/property/PlayerPropertyService.h"
#include "world/property/ResidentialPlot.h"

namespace {

using namespace Code;
using Logic::ResidentialPlot;

// A removable object that tells whether building a house clears the plot: removing it destroys its
// object.
struct Litter final : engine::Component, Logic::IPlaceableObject {
    void Remove() override { GetObject().Destroy(); }
};

/// Wires up what the game leaves unwired.
class Property : public support::Play {
protected:
    // The town must be running first, because the service and the list of plots are both taken
    // from it.
    void SetUp() override {
        Play::SetUp();
        StartQuietTown();
        _service.emplace(Record(), Get<Infrastructure::IBuildingsFactory>(), Get<Logic::IBakingNavMeshService>());
        // Gathered before a test adds plots of its own, so the list holds just the town's.
        _plots = GetScene().FindAll<ResidentialPlot>();
    }

    Data::PlayerPropertyData& Record() { return Get<Data::PlayerPropertyData>(); }

    /// A plot that can be taken, straight ahead of the start.
    ResidentialPlot& AddPlot(std::string id, float x) {
        // Bound before the plot is instantiated, so that injection hands this service to the new
        // plot.
        GetEngine().GetContainer().Bind<Logic::IPlayerPropertyService>(*_service);
        engine::Object& object = GetScene().InstantiateInjected("Plots/ResidentialPlot");
        object.SetPositionAndRotation({x, 0, -10}, engine::Euler(0, 180, 0));
        object.Require<ResidentialPlot>().Initialize(std::move(id));
        Player().Step();
        return object.Require<ResidentialPlot>();
    }

    void FaceSign(const ResidentialPlot& plot) {
        const engine::Object& post = *Part(plot, "Post");
        // Stands 2 m in front of the post and 1.5 m to its side, at ground level, and turns by 180
        // degrees from the post's own heading to look back at it.
        Teleport(engine::Horizontal(post.TransformPoint({1.5f, 0, 2})), engine::EulerAngles(post.Rotation()).y + 180);
    }

    void TapBuy(const ResidentialPlot& plot) {
        FaceSign(plot);
        Player().Tap(*Part(plot, "Buy"));
    }

    static engine::Object* Part(const ResidentialPlot& plot, std::string_view name) {
        return plot.GetObject().Find(name);
    }

    // Optional because its dependencies exist only once SetUp has started the game.
    std::optional<Logic::PlayerPropertyService> _service;
    std::vector<ResidentialPlot*> _plots;
};

TEST_F(Property, TheTownsPlotsStayVacant) {
    ASSERT_EQ(_plots.size(), 4u);
    TapBuy(*_plots[1]);
    EXPECT_EQ(Player().TextOf(*Part(*_plots[1], "Owner")), "Vacant");
    EXPECT_FALSE(Record().HasPlot);
    Player().Shot("PlotSign");
}

TEST_F(Property, OnlyOnePlotCanBeTakenAndEachRefusalWarnsForFourSeconds) {
    const ResidentialPlot& first = AddPlot("7", -8);
    const ResidentialPlot& second = AddPlot("8", 0);
    TapBuy(first);
    EXPECT_EQ(Record().PlotID, "7");
    EXPECT_EQ(Player().TextOf(*Part(first, "Owner")), "Player");
    EXPECT_EQ(Player().TextOf(*Part(first, "Number")), "#7");

    TapBuy(second);
    // The second tap comes 3 s into the first warning and starts the 4 s afresh. Had the first
    // simply run on, the sign would hide after about 1 s instead of 4.
    Player().Wait(3);
    Player().Tap(*Part(second, "Buy"));
    EXPECT_NEAR(Player().WaitUntil([&] { return !Part(second, "Warning")->ActiveSelf(); }, 5), 4, 0.1);
    EXPECT_FALSE(second.IsOwned());
}

TEST_F(Property, TheWindowIsBlockedWithoutAPlotAndThenReplacesTheHouse) {
    auto& window = GetScene()
                       .Instantiate("UI/BuildingWindow", &Get<UI::LSideWindowsUIRoot>().GetObject())
                       .Require<UI::BuildingWindow>();
    // The side windows know just this one window, so opening and closing by its ID cannot reach
    // the game's own.
    const std::vector<engine::Ref<UI::WindowBase>> windows{window};
    UI::SideWindowService sideWindows(windows);
    window.Construct(Get<Services::IStaticDataService>(), *_service, sideWindows);
    window.Initialize();
    bool pictured = false;
    const auto build = [&](const std::string& id) {
        sideWindows.Open(UI::WindowId::Building);
        Player().Tap("BuildingWindow/" + id);
        // Only the first build takes the pictures; exchange sets the flag in the same step that
        // reads it.
        if (!std::exchange(pictured, true))
            Player().ShotAtEverySize("BuildingWindow");
        Player().Tap("BuildingWindow/Build");
    };

    sideWindows.Open(UI::WindowId::Building);
    Player().Step();
    EXPECT_FALSE(Player().CanTap("BuildingWindow/Villa"));
    Player().Tap("BuildingWindow/Close");

    const ResidentialPlot& plot = AddPlot("7", 0);
    TapBuy(plot);
    // A Ref turns false once its object is gone, which is how the checks below see that the litter
    // was cleared and the villa replaced.
    const engine::Ref<engine::Object> litter(GetScene().Create("Litter"));
    litter->SetPosition(plot.GetObject().Position());
    litter->Add<engine::BoxCollider>();
    litter->Add<Litter>();

    build("Villa");
    const engine::Ref villa(plot.GetBuilding());
    ASSERT_TRUE(villa);
    EXPECT_FALSE(litter);
    build("Chalet");
    EXPECT_FALSE(villa);
    EXPECT_EQ(plot.GetBuilding()->Name(), "Chalet");
    EXPECT_FALSE(window.IsOpened());
}

TEST_F(Property, ARecordedHouseIsBuiltAgainOnce) {
    ResidentialPlot& plot = AddPlot("7", 0);
    // The record names plot 7 and a cottage, so of the two plots passed on only the one with that
    // ID gets the house.
    Record() = {"Player", true, "7", true, "Cottage"};
    _service->InitializeOwnedProperty({_plots[0], &plot});
    const engine::Object* house = plot.GetBuilding();
    ASSERT_NE(house, nullptr);
    // Asking for the house that already stands must keep the very same object, so the pointers are
    // compared.
    _service->BuildHouse("Cottage");
    EXPECT_EQ(plot.GetBuilding(), house);

    _service->RemovePlotProperty();
    // The house is only marked for destruction at this point; no frame has passed, so the pointer
    // can still be read.
    EXPECT_TRUE(house->IsDoomed());
    EXPECT_FALSE(plot.IsOwned());
}

} // namespace
