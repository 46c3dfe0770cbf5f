/*
 * Works a crane from the player's input: boom, rope and hook are moved first, and then the hook
 * looks for a load or lets one go. A load hangs as a child of a platform made for it at pick-up
 * and removed at release, so `_platform` tells whether the crane is loaded. The blend shape weight
 * of the rope is the sole record of how far it is let out, and PlaceHook derives the hook's
 * position from it. Static physics queries are left to the interaction service.
 */
#include "actors/machinery/MachineryCrane.h"

#include "actors/machinery/CraneObjectPlatform.h"
#include "actors/vehicles/Car.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "frame/factories/GameFactory.h"
#include "frame/helpers/TransformExtensions.h"
#include "frame/input/IInputService.h"
#include "world/moving/LiftPointService.h"
#include "world/moving/Underground.h"

namespace Code::Logic {

using engine::Euler;
using engine::EulerAngles;
using engine::Vec3;
using Helpers::TransformExtensions;

namespace {
constexpr int RopeBlendShape = 0;
// Weight 0 is the rope wound in, and this value the rope fully let out.
constexpr float MaxHookBlendShapeValue = 100;
} // namespace

void MachineryCrane::Describe(engine::Fields& fields) {
    MachineryVehicle::Describe(fields);
    fields.Required("_craneRotationTransform", _craneRotationTransform);
    fields.Required("_craneArrowTransform", _craneArrowTransform);
    fields.Required("_hookCollisionPoint", _hookCollisionPoint);
    fields.Required("_hookRenderer", _hookRenderer);
    fields.Required("_arrowTopPoint", _arrowTopPoint);
    fields.Required("_hookHingePointRb", _hookHingePointRb);
    fields("_unhookedAreaRadius", _unhookedAreaRadius);
    fields("_checkClosestIMovableObjectsDelay", _checkClosestIMovableObjectsDelay);
}

void MachineryCrane::Awake() {
    // The id keeps the crane out of its own search results.
    _craneInteractionService = std::make_unique<CraneInteractionService>(GetEngine(), GetObject().Id());
}

void MachineryCrane::OnEnable() {
    MachineryVehicle::OnEnable();
    KeepWhileEnabled(Vehicle::OnRemoved.Subscribe([this](IRemovableObject& removed) {
        // Release uses the platform without a test, so a crane without a load must not get there.
        if (&removed == &GetCar() && _platform)
            Release();
    }));
}

void MachineryCrane::Work(const Services::MachineryInput& input) {
    // The order matters: the grounded flag is worked out before WindRope and RotateBoom, which
    // both refuse to press a resting hook or load further down. The hook position it uses is the
    // one PlaceHook last recorded.
    ExtendBoom(input.CraneLengthInput);
    _grounded =
        _craneInteractionService->IsPointGrounded(_hookCollisionPosition) || (_platform && _platform->Grounded());
    WindRope(input.CraneHookInput);
    RotateBoom(input.LeftJoysticHorizontalInput, input.LeftJoysticVerticalInput);

    engine::Object& hook = _hookRenderer->GetObject();
    const Vec3 angles = EulerAngles(hook.Rotation());
    // Takes out the pitch that the hook inherits from the boom, so the rope hangs down however
    // high the boom is raised.
    hook.SetRotation(Euler(0, angles.y, angles.z));

    SearchForLoads();
    HandleHook(input);
    if (ArrowTopHeight() != _previousArrowTopPointPositionY)
        AnnounceArrowTopHeight();
}

void MachineryCrane::OnControlChanged(bool controlledByPlayer) {
    // The load stays on its platform when the player leaves; only the markers go.
    if (!controlledByPlayer)
        return _craneInteractionService->RemoveAllHooksPreview();
    AnnounceArrowTopHeight();
    // The panel has one release button for all cranes, and another's release may have hidden it.
    if (_platform)
        PickedUpObject.Raise();
}

void MachineryCrane::ExtendBoom(float input) {
    constexpr float MinCraneLengthPosZ = 1.8f, MaxCraneLengthPosZ = 6.5f, CraneLengthSpeed = 4;
    Vec3 position = _craneArrowTransform->LocalPosition();
    // Full input for 0.02 seconds moves the arm by 0.08.
    position.z =
        glm::clamp(position.z + input * CraneLengthSpeed * Time().DeltaTime(), MinCraneLengthPosZ, MaxCraneLengthPosZ);
    _craneArrowTransform->SetLocalPosition(position);
}

void MachineryCrane::WindRope(float input) {
    constexpr float HookSpeed = 10;
    // Negative input lowers the hook. On the ground that is refused, while winding in still works.
    if (input < 0 && _grounded)
        return;
    // An input of -1 for 0.1 seconds adds 1 to the weight, which lowers the hook by 0.08.
    const float weight = _hookRenderer->GetBlendShapeWeight(RopeBlendShape) - input * HookSpeed * Time().DeltaTime();
    _hookRenderer->SetBlendShapeWeight(RopeBlendShape, glm::clamp(weight, 0.0f, MaxHookBlendShapeValue));
    PlaceHook();
}

void MachineryCrane::PlaceHook() {
    // The "max" position is the lowest one, as y runs downwards here: a weight of 50 puts the hook
    // at -5.75.
    constexpr float MinHookYPos = -1.75f, MaxHookYPos = -9.75f, HingeAboveHook = 0.2f;
    const float share = _hookRenderer->GetBlendShapeWeight(RopeBlendShape) / MaxHookBlendShapeValue;
    _hookCollisionPoint->SetLocalPosition(
        engine::WithY(_hookCollisionPoint->LocalPosition(), engine::Lerp(MinHookYPos, MaxHookYPos, share)));
    _hookCollisionPosition = _hookCollisionPoint->Position();
    // The platform's joint is connected to this body, so moving it is what carries the load along.
    _hookHingePointRb->GetObject().SetPosition(_hookCollisionPosition + engine::axis::Up * HingeAboveHook);
}

void MachineryCrane::RotateBoom(float horizontal, float vertical) {
    constexpr float ArrowRotationSpeed = 8, HighestElevation = 40;
    engine::Object& boom = *_craneRotationTransform;
    // Euler angles may come back as 330 instead of -30. DeltaAngle makes them signed, so an x of
    // 330 gives an elevation of 30.
    const float elevation = -engine::DeltaAngle(0, EulerAngles(boom.LocalRotation()).x);
    // At either limit only the vertical part is dropped and the boom can still turn. Lowering onto
    // the ground ends the whole step instead, sideways turning included.
    if ((vertical < 0 && elevation <= 0) || (vertical > 0 && elevation > HighestElevation))
        vertical = 0;
    else if (vertical < 0 && _grounded)
        return;

    boom.Rotate(Vec3{-vertical, horizontal, 0} * ArrowRotationSpeed * Time().DeltaTime());
    // Pitching and turning together build up roll, which is removed after each step.
    const Vec3 angles = EulerAngles(boom.LocalRotation());
    boom.SetLocalRotation(Euler(angles.x, angles.y, 0));
    engine::Object& hinge = _hookHingePointRb->GetObject();
    hinge.SetRotation(TransformExtensions::GetYRotation(hinge));
}

void MachineryCrane::SearchForLoads() {
    // A loaded crane looks for nothing more, and its timer stands still meanwhile.
    if (_platform)
        return;
    // The box search is wide, so it runs once per delay and not in each frame.
    _checkClosestIMovableObjectsTime += Time().DeltaTime();
    if (_checkClosestIMovableObjectsTime < _checkClosestIMovableObjectsDelay)
        return;
    _checkClosestIMovableObjectsTime = 0;
    const engine::Object& crane = GetCar().GetObject();
    _craneInteractionService->CheckClosestMovableObjects(crane.Position(), crane.Rotation());
}

void MachineryCrane::HandleHook(const Services::MachineryInput& input) {
    // Picking up needs no button, so a load just set down would be caught again at once. The hook
    // must first move further than the radius from where it let go.
    if (_unhookedObjectPosition &&
        glm::distance(_hookCollisionPosition, *_unhookedObjectPosition) > _unhookedAreaRadius)
        _unhookedObjectPosition.reset();
    if (_unhookedObjectPosition || !input.CraneIsControlled)
        return;
    if (_platform) {
        if (input.ReleaseObjectInput)
            Release();
    } else if (IMovableObject* load = _craneInteractionService->CanPickUpObject(_hookCollisionPosition)) {
        PickUp(*load);
    }
}

void MachineryCrane::PickUp(IMovableObject& load) {
    constexpr float GroundClearance = 0.1f;
    engine::Object* object = load.GameObject();
    // Leaves before any state has changed, so the crane stays unloaded.
    if (!object)
        return;
    _craneInteractionService->RemoveAllHooksPreview();
    _craneInteractionService->PickUpObject(load);
    _movableObject = load;

    const ILiftPointService& liftPoint = *load.GetLiftPointService();
    // Straight below the hook, and 0.1 above the height that the load's lift point reports.
    const Vec3 place = engine::WithY(_hookCollisionPoint->Position(), liftPoint.GetObjectYPosition() + GroundClearance);
    _platform = GameFactory().CreateCraneObjectPlatform(place, TransformExtensions::GetYRotation(*object));
    // From here the load moves with the platform, whose body does the swinging.
    object->AttachTo(_platform->GetObject());
    _platform->Initialize(liftPoint.ColliderSize(), *_hookHingePointRb);
    PickedUpObject.Raise();
}

void MachineryCrane::Release() {
    // The load may have been destroyed on the platform.
    if (IMovableObject* load = std::exchange(_movableObject, nullptr); load && load->GameObject()) {
        // Must happen before the platform is removed below, or the load would be destroyed with
        // its parent.
        load->GameObject()->SetParent(nullptr);
        load->FinishControlledMove();
        // The platform meets nothing, so it follows the hook into houses, or that of a tilted crane into the ground.
        SetDownClear(*load, GetObject().Position());
    }
    // Starts the wait in HandleHook, even when the load itself no longer exists.
    _unhookedObjectPosition = _hookCollisionPosition;
    // The member is emptied before the platform goes, so the crane counts as unloaded from here
    // on.
    std::exchange(_platform, nullptr)->Remove();
}

float MachineryCrane::ArrowTopHeight() const {
    // Relative to the crane's own origin, so driving uphill does not by itself change it.
    return _arrowTopPoint->Position().y - GetObject().Position().y;
}

void MachineryCrane::AnnounceArrowTopHeight() {
    // Work compares against this value, so an unchanged height is not announced again.
    _previousArrowTopPointPositionY = ArrowTopHeight();
    ChangedArrowTopHeight.Raise(_previousArrowTopPointPositionY);
}

} // namespace Code::Logic
