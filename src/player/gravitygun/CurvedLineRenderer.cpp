/*
 * Draws a curve from the gun's muzzle point to the dragging point of the carried object, and hides
 * the line when nothing is carried. Each update asks the gun's mode service for the object, so
 * this component keeps no carrying state beyond the active flag of the line's own object.
 */
#include "player/gravitygun/CurvedLineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "player/gravitygun/GGunModeService.h"
#include "ui/weapons/GravityGunUI.h"
#include "world/moving/MovableObjectService.h"

namespace Code::Logic {

using engine::Vec3;

namespace {

std::vector<Vec3> SampleBezier(Vec3 start, Vec3 middle, Vec3 end) {
    constexpr int Samples = 23;
    constexpr float Step = 0.05f;
    std::vector<Vec3> points;
    for (int sample = 0; sample < Samples; ++sample) {
        // t reaches 1 at sample 20, and the clamp puts the last two samples on the end point as
        // well.
        const float t = engine::Clamp01(static_cast<float>(sample) * Step);
        // Two rounds of blending give a quadratic curve: at t = 0.5 it is a quarter start, half
        // middle and a quarter end, so it bends towards the middle point without touching it.
        points.push_back(glm::mix(glm::mix(start, middle, t), glm::mix(middle, end, t), t));
    }
    return points;
}

} // namespace

void CurvedLineRenderer::Construct(UI::IGravityGunUI& gravityGunUI) {
    _lineRenderer->GetObject().SetActive(false);
    _ggunModeService = gravityGunUI.GGunModeService();
}

void CurvedLineRenderer::Describe(engine::Fields& fields) {
    fields.Required("_startPoint", _startPoint);
    fields.Required("_lineRenderer", _lineRenderer);
    fields.Required("_yellowColor", _yellowColor);
    fields.Required("_blueColor", _blueColor);
}

void CurvedLineRenderer::Inject(engine::Container& container) {
    container.Call(*this, &CurvedLineRenderer::Construct);
}

void CurvedLineRenderer::Update() {
    const IMovableObject* carried =
        _ggunModeService && _ggunModeService->MovingObject() ? _ggunModeService->CurrentObject() : nullptr;
    engine::Object& line = _lineRenderer->GetObject();
    // An inactive line means that the carry has just begun, so the colour is chosen once for each
    // carry. This must come before the line is activated below.
    if (carried && !line.ActiveSelf())
        _lineRenderer->SetColorGradient(
            _ggunModeService->CurrentGravityGunType() == GravityGunType::Pushing ? _yellowColor : _blueColor);
    line.SetActive(carried != nullptr);
    if (!carried)
        return;

    const engine::Object& camera = engine::Ref(engine::Camera::Main(GetEngine()))->GetObject();
    const Vec3 start = _startPoint->DrawnPose().position;
    const Vec3 end = carried->GetMovableObjectService().DraggingPoint();
    // Zero when the object lies straight ahead of the camera. When it trails to the left,
    // subtracting the lag moves the middle point to the right, and the beam bows towards the view.
    const Vec3 lag = engine::Normalized(carried->GameObject()->Position() - camera.Position()) - camera.Forward();
    _lineRenderer->SetPositions(SampleBezier(start, (start + end) / 2.0f - lag, end));
}

} // namespace Code::Logic
