#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Code::Services {
class IInputService;
}

namespace Gunwright {

class PlayerCharacter;

enum class EUpdateType { Update, LateUpdate, FixedUpdate, OFF };

/// The names of the kit's axes in `InputSettings`.
struct Axes {
    static constexpr auto moveX = "Move Horizontal";
    static constexpr auto moveY = "Move Vertical";
    static constexpr auto lookX = "Look Horizontal";
    static constexpr auto lookY = "Look Vertical";
};

/// The names of the kit's actions in `InputSettings`.
struct Actions {
    static constexpr auto fire = "Fire";
    static constexpr auto zoom = "Zoom";
    static constexpr auto run = "Run";
    static constexpr auto jump = "Jump";
    static constexpr auto crouch = "Crouch";
    static constexpr auto use = "Use";
    static constexpr auto reloadWeapon = "Reload Weapon";
    static constexpr auto nextFiremode = "Next Firemode";
    static constexpr auto nextAmmotype = "Next Ammotype";
    static constexpr auto toSubweapon = "To Subweapon";
    static constexpr auto dropWeapon = "Drop Weapon";
    static constexpr auto prevWeapon = "Prev Weapon";
    static constexpr auto nextWeapon = "Next Weapon";
    static constexpr auto pause = "Pause";
    static constexpr auto blockCursor = "Block Cursor";
    static constexpr auto unblockCursor = "Unblock Cursor";
};

/// Hands the game's stick and jump button to the kit's movement controller; or, with "standalone" set, plays the whole
/// kit by the keys and mouse of `InputSettings`.
class GWKInputManager final : public engine::Component {
public:
    void Construct(Code::Services::IInputService& inputService) { _inputService = &inputService; }

    float MoveHorizontal() const { return _move.x; }
    float MoveVertical() const { return _move.y; }
    engine::Vec3 LookDirection() const { return {_move.x, 0, _move.y}; }
    float LookHorizontal() const { return _look.x; }
    float LookVertical() const { return _look.y; }
    /// By touch the player always asks to run.
    bool RunAction() const { return _runAction; }
    bool ZoomAction() const { return _zoom.held; }
    bool ZoomActionDown() const { return _zoom.down; }
    bool ZoomActionUp() const { return _zoom.up; }

    bool GameIsPaused() const { return _gameIsPaused; }
    /// Stops or restarts game time, while the kit's health is alive.
    void Pause();
    bool CursorIsBlocked() const { return _cursorIsBlocked; }
    void BlockCursor() { _cursorIsBlocked = true; }
    void UnblockCursor();

    /// The scene's first element of that kind, with any others destroyed; when there is none, a copy of `source`.
    template <class Element>
    Element* SpawnSingleUIElement(const engine::Template& source) const;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    struct ActionState {
        bool held = false, down = false, up = false;
    };

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override { ReadInput(EUpdateType::Update); }
    void LateUpdate() override { ReadInput(EUpdateType::LateUpdate); }
    void FixedUpdate() override { ReadInput(EUpdateType::FixedUpdate); }

    void BindAllActions();
    void ReadInput(EUpdateType call);
    void ReadLookAxes();
    void BindStandaloneActions();
    void StandaloneInput();
    void ReadWeaponKeys();

    EUpdateType _updateType = EUpdateType::Update;
    engine::Ref<PlayerCharacter> _player;
    Code::Services::IInputService* _inputService = nullptr;
    engine::Vec2 _move;
    engine::Vec2 _look;
    ActionState _zoom;
    bool _standalone = false;
    bool _runAction = false;
    bool _gameIsPaused = false;
    bool _cursorIsBlocked = true;
};

template <class Element>
Element* GWKInputManager::SpawnSingleUIElement(const engine::Template& source) const {
    engine::Scene& scene = GetEngine().GetScene();
    std::vector<Element*> found = scene.FindAll<Element>();
    std::erase_if(found, [](const Element* element) { return element->GetObject().IsDoomed(); });
    for (std::size_t index = 1; index < found.size(); ++index)
        found[index]->GetObject().Destroy();
    if (!found.empty())
        return found.front();
    if (source)
        return &scene.Instantiate(source).Require<Element>();
    engine::log::Error("There is no {}, and no template to make one from", engine::TypeName<Element>);
    return nullptr;
}

} // namespace Gunwright
