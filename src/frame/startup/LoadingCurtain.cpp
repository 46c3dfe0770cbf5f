#include "frame/startup/LoadingCurtain.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "engine/ui/Canvas.h"
#include "ui/elements/UiTweens.h"

namespace Code::Infrastructure {

namespace {
constexpr float FadeStep = 0.03f;
constexpr double FadeStepSeconds = 0.02;
/// A map's first frames take its meshes up and draw all of its shadows, and are slow; they are drawn behind the whole
/// curtain, before it fades.
constexpr int CoveredFrames = 4;
} // namespace

void LoadingCurtain::Describe(engine::Fields& fields) {
    fields.Required("Curtain", _curtain);
    fields.Required("_loadingIcon", _loadingIcon);
}

void LoadingCurtain::Awake() {
    GetObject().KeepAcrossLoads();
    GetObject().SetActive(false);
}

void LoadingCurtain::Show() {
    StopAllRoutines();
    GetObject().SetActive(true);
    _curtain->SetAlpha(1);
    UI::SpinLoadingIcon(*_loadingIcon);
}

void LoadingCurtain::Hide() {
    StartRoutine(FadeOut());
}

engine::Routine LoadingCurtain::FadeOut() {
    for (int frame = 0; frame < CoveredFrames; ++frame)
        co_await engine::NextFrame();
    while (_curtain->Alpha() > 0) {
        _curtain->SetAlpha(_curtain->Alpha() - FadeStep);
        co_await engine::Seconds(FadeStepSeconds);
    }
    engine::tween::Kill(*_loadingIcon);
    GetObject().SetActive(false);
}

} // namespace Code::Infrastructure
