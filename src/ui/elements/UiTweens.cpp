#include "ui/elements/UiTweens.h"

namespace Code::UI {

using namespace engine;

namespace {
constexpr float LoadingTurnSeconds = 1.5f;
constexpr float ScaleDownSeconds = 0.15f;
constexpr float ScaleBackSeconds = 0.1f;
constexpr float SameScaleSquared = 1e-10f;
} // namespace

void SpinLoadingIcon(Object& icon) {
    tween::Kill(icon);
    tween::Spin(icon, {0, 0, -360}, LoadingTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void PopIn(Object& panel, float fromScale, float seconds) {
    tween::Kill(panel);
    panel.SetLocalScale(Vec3(fromScale));
    tween::Scale(panel, Vec3(1), seconds).SetEase(Ease::OutBack);
}

Tween& ScaleButtonDown(Object& button, Vec3 scale) {
    tween::Kill(button);
    return tween::Scale(button, scale, ScaleDownSeconds);
}

void ScaleButtonBack(Object& button) {
    // A press that ends before its tween has moved, as when game time is held, must not go on shrinking.
    tween::Kill(button);
    if (SquaredLength(button.LocalScale() - Vec3(1)) >= SameScaleSquared)
        tween::Scale(button, Vec3(1), ScaleBackSeconds);
}

} // namespace Code::UI
