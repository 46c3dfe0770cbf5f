/*
 * Declares the component through which the kit gets its input, along with the configurable names
 * it looks actions up by. Other code either polls the values stored at the last read or binds
 * handlers, which are passed on to the shared InputSettings. Pause and cursor state live here too,
 * so that menus and input reading agree on them.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "player/kit/input/InputSettings.h"

namespace Code::Services {
class IInputService;
}

namespace Gunwright {

class PlayerCharacter;

// Names the engine callback in which input is read. OFF matches none of them, so nothing is read.
enum class EUpdateType { Update, LateUpdate, FixedUpdate, OFF };

/// The names of the kit's axes in `InputSettings`.
struct Axes {
    // These are defaults that Describe exposes as fields. They are matched as text, so a changed
    // name must also exist in the input settings.
    std::string moveX = "Move Horizontal";
    std::string moveY = "Move Vertical";
    std::string lookX = "Look Horizontal";
    std::string lookY = "Look Vertical";

    void Describe(engine::Fields& fields);
};

/// The names of the kit's actions in `InputSettings`.
struct Actions {
    // The fire, zoom, run and pause names are looked up on each standalone read. The others are
    // used once, when their handlers are bound at Start, so changing one later has no effect on
    // its binding.
    std::string fire = "Fire";
    std::string zoom = "Zoom";
    std::string run = "Run";
    std::string jump = "Jump";
    std::string crouch = "Crouch";
    std::string use = "Use";
    std::string reloadWeapon = "Reload Weapon";
    std::string nextFiremode = "Next Firemode";
    std::string nextAmmotype = "Next Ammotype";
    std::string toSubweapon = "To Subweapon";
    std::string dropWeapon = "Drop Weapon";
    std::string prevWeapon = "Prev Weapon";
    std::string nextWeapon = "Next Weapon";
    std::string pause = "Pause";
    std::string blockCursor = "Block Cursor";
    std::string unblockCursor = "Unblock Cursor";

    void Describe(engine::Fields& fields);
};

/// Hands the game's stick and jump button to the kit's movement controller; or, with "standalone" set, plays the whole
/// kit by the keys and mouse of `InputSettings`.
class GWKInputManager final : public engine::Component {
public:
    // Only the address is kept, so the service must outlive this component.
    void Construct(Code::Services::IInputService& inputService) { _inputService = &inputService; }

    float MoveHorizontal() const { return _move.x; }
    float MoveVertical() const { return _move.y; }
    // Built from the movement axes, not the look axes, and laid on the ground plane: a stick at
    // (0.5, 1) gives (0.5, 0, 1).
    engine::Vec3 LookDirection() const { return {_move.x, 0, _move.y}; }
    float LookHorizontal() const { return _look.x; }
    float LookVertical() const { return _look.y; }
    /// By touch the player always asks to run.
    bool RunAction() const { return _runAction; }
    // The three zoom values are filled by the standalone path alone; without it they stay false.
    bool ZoomAction() const { return _zoom.held; }
    bool ZoomActionDown() const { return _zoom.down; }
    bool ZoomActionUp() const { return _zoom.up; }

    bool GameIsPaused() const { return _gameIsPaused; }
    /// Stops or restarts game time, while the kit's health is alive.
    void Pause();
    bool CursorIsBlocked() const { return _cursorIsBlocked; }
    // Only sets the flag. The standalone path locks the cursor on a later unpaused read, whereas
    // UnblockCursor releases it at once.
    void BlockCursor() { _cursorIsBlocked = true; }
    void UnblockCursor();

    /// As those of `InputSettings`.
    float GetAxis(std::string_view name) const { return Settings().GetAxis(name); }
    bool GetAction(std::string_view name, EActionEvent event) const { return Settings().GetAction(name, event); }
    bool GetActionAxis(std::string_view name, EAxisState state) const { return Settings().GetActionAxis(name, state); }
    // The caller takes over the returned subscription; this class hands its own to Keep.
    engine::Subscription BindAction(std::string_view name, EActionEvent event, ActionHandler handler) const {
        return Settings().BindAction(name, event, std::move(handler));
    }
    engine::Subscription BindActionAxis(std::string_view name, EAxisState state, ActionHandler handler) const {
        return Settings().BindActionAxis(name, state, std::move(handler));
    }
    engine::Subscription BindAxis(std::string_view name, AxisHandler handler) const {
        return Settings().BindAxis(name, std::move(handler));
    }

    /// The scene's first element of that kind, with any others destroyed; when there is none, a copy of `source`.
    template <class Element>
    Element* SpawnSingleUIElement(const engine::Template& source) const;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    // One action's state at the last read: held lasts as long as the key is pressed, while down
    // and up mark its changes.
    struct ActionState {
        bool held = false, down = false, up = false;
    };

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    // All three callbacks forward their own kind, and ReadInput drops those that differ from
    // _updateType.
    void Update() override { ReadInput(EUpdateType::Update); }
    void LateUpdate() override { ReadInput(EUpdateType::LateUpdate); }
    void FixedUpdate() override { ReadInput(EUpdateType::FixedUpdate); }

    // Fetched from the engine on each call, so no pointer to the settings is stored here.
    InputSettings& Settings() const { return InputSettings::Of(GetEngine()); }
    void BindAllActions();
    void ReadInput(EUpdateType call);
    void ReadLookAxes();
    void BindStandaloneActions();
    void StandaloneInput();
    void ReadWeaponKeys();

    Axes _axes;
    Actions _actions;
    EUpdateType _updateType = EUpdateType::Update;
    // Must be set before input is read, because Pause and the bound handlers use it directly.
    engine::Ref<PlayerCharacter> _player;
    // Null until Construct runs; ReadInput then skips the service path. Standalone reading does
    // not need it.
    Code::Services::IInputService* _inputService = nullptr;
    engine::Vec2 _move;
    engine::Vec2 _look;
    ActionState _zoom;
    // Must be settled before Start, the one place where the standalone bindings are made.
    bool _standalone = false;
    bool _runAction = false;
    // Changed only by Pause, together with the time scale, so that the two stay in step.
    bool _gameIsPaused = false;
    // Starts true, so standalone play takes the cursor without being asked.
    bool _cursorIsBlocked = true;
};

// Defined in the header because each file that uses it with its own Element needs the body.
template <class Element>
Element* GWKInputManager::SpawnSingleUIElement(const engine::Template& source) const {
    engine::Scene& scene = GetEngine().GetScene();
    std::vector<Element*> found = scene.FindAll<Element>();
    // Objects already marked for destruction can still be found. Left in, one of them might be
    // returned as the survivor while a live one is destroyed.
    std::erase_if(found, [](const Element* element) { return element->GetObject().IsDoomed(); });
    // Starts at 1 to spare the first: of three found, the second and third are destroyed.
    for (std::size_t index = 1; index < found.size(); ++index)
        found[index]->GetObject().Destroy();
    if (!found.empty())
        return found.front();
    if (source)
        return &scene.Instantiate(source).Require<Element>();
    // Callers must be ready for null, which comes back when nothing was found and the template is
    // empty.
    engine::log::Error("There is no {}, and no template to make one from", engine::TypeName<Element>);
    return nullptr;
}

} // namespace Gunwright
