/*
 * Works the inventory and the save menu by taps, as a player would. The helpers build on one
 * another: `Spawn` readies the item, which selects it, which selects its tab, which opens the
 * window, so a test may call any of them whatever state the inventory is in. Ads met on the way
 * are watched to the end, and the window stays open afterwards until `CloseInventory`.
 */
#include "support/game/Play.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "ui/inventory/InventoryItemUI.h"
#include "ui/inventory/InventoryWindow.h"
#include "world/objects/PlacedObject.h"

namespace support {

using Code::Logic::PlacedObject;
using Code::UI::InventoryTabType;
using Code::UI::InventoryWindow;
using engine::Vec3;

void Play::OpenInventory() {
    constexpr double CountdownSeconds = 4;
    if (Get<InventoryWindow>().IsOpened())
        return;
    Player().Tap("InventoryButton");
    // The countdown is looked for two frames after the tap. When there is none, no ad is expected
    // and the window is ready.
    Player().Step(2);
    if (Player().IsShown("AdCountdown")) {
        Player().WaitUntil([&] { return StandIns().IsAdShowing(); }, CountdownSeconds, "the interstitial");
        WatchAd();
    }
}

void Play::CloseInventory() {
    if (Get<InventoryWindow>().IsOpened())
        Player().Tap("InventoryButton");
}

void Play::SelectTab(InventoryTabType tab) {
    OpenInventory();
    // The item panel can be away, for example after a tap on `RemoveMode`, and then there are no
    // tabs to choose from.
    if (!Player().IsShown("ItemPanel"))
        Player().Tap("SpawnMode");
    // The button of the current tab takes no taps.
    if (const std::string button = fmt::format("{}Tab", engine::EnumName(tab)); Player().CanTap(button))
        Player().Tap(button);
}

void Play::SelectItem(InventoryTabType tab, const std::string& id) {
    SelectTab(tab);
    auto& tile = Player().ScrollTo("Items/" + id).Require<Code::UI::InventoryItemUI>();
    // The lock is read before the tap, because a tap on a locked tile leads to an ad. A tile that
    // costs two ads is tapped twice, and an unlocked one once.
    do {
        const bool locked = tile.IsLocked();
        Player().Tap(tile);
        if (locked)
            WatchAd();
    } while (tile.IsLocked());
}

// The ghost stands nearer than the point aimed at, by about its own height.
void Play::AimGhostAt(Vec3 position) {
    const engine::Ref ghost = Get<InventoryWindow>().Ghost();
    const float height = ghost->Require<PlacedObject>().BoxCollider().Size().y;
    // Turning the view also moves the camera, which changes the direction the offset is taken
    // along. The second pass works from the new place of the eye.
    for (int pass = 0; pass < 2; ++pass) {
        const Vec3 eye = engine::Camera::Main(GetEngine())->GetObject().Position();
        LookAt(position + engine::Horizontal(engine::Normalized(position - eye)) * height);
    }
    Player().Step();
}

void Play::ReadyToPlace(InventoryTabType tab, const std::string& id, std::optional<Vec3> position) {
    constexpr double CoolDownSeconds = 1.05;
    constexpr int Nearest = 4, Farthest = 40, Stride = 3;
    const InventoryWindow& window = Get<InventoryWindow>();
    SelectItem(tab, id);
    Player().Wait(CoolDownSeconds);
    if (position)
        AimGhostAt(*position);
    // Fixed before the search, so the drags that follow cannot bend the line of spots.
    const Vec3 ahead = engine::Normalized(engine::Horizontal(engine::Camera::Main(GetEngine())->GetObject().Forward()));
    // Tries 4, 7, 10 and so on up to 40 metres, 13 spots at most, and none if the ghost fits
    // already. When nothing fits it returns all the same, and `Spawn` fails at its tap.
    for (int metres = Nearest; !position && !window.GhostFits() && metres <= Farthest; metres += Stride)
        AimGhostAt(HeroPosition() + ahead * static_cast<float>(metres));
}

engine::Object& Play::Spawn(InventoryTabType tab, const std::string& id, std::optional<Vec3> position,
                            Driver::Where where) {
    ReadyToPlace(tab, id, position);
    engine::Ref<engine::Object> spawned;
    // The event hands over no object, so the newest is taken to be the placed object with the
    // highest id. If the tap places nothing, the handler never runs and `spawned` stays null.
    const engine::Subscription listening = InventoryWindow::SpawnedObject.Subscribe([&](auto&&...) {
        for (const PlacedObject* placed : GetScene().FindAll<PlacedObject>())
            if (!spawned || placed->GetObject().Id() > spawned->Id())
                spawned = placed->GetObject();
    });
    Player().Tap({"InventoryActions/Spawn", where});
    if (!spawned)
        throw DriverError("There is no room for " + id, where);
    return *spawned;
}

void Play::SaveGame() {
    Player().Tap("MenuButton");
    Player().Tap("SaveButton");
    Player().WaitFor("SavePopup/Confirm");
    Player().Tap("SavePopup/Confirm");
    WatchAd();
}

void Play::LoadGame(Code::Logic::MapType map) {
    // The restart keeps the data folder, which is where the save survives.
    Restart();
    LoadSavedMap(map);
}

} // namespace support
