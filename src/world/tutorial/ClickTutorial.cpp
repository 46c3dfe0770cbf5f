/*
 * Loops a tapping hand and two spreading rings until the tutorial counts as done, which the
 * preferences remember by tutorial type. `Start` records the hand's resting place and begins the
 * loop; later enables begin it again, and disabling puts hand and rings back. Depending on the
 * completion type, done is saved at the first showing or when the button is clicked. Once it is
 * saved, the next attempt to show destroys the object instead.
 */
#include "world/tutorial/ClickTutorial.h"

#include "engine/host/Preferences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Code::Logic {

using namespace engine;

namespace {

constexpr double StartDelay = 0.4;
// Longer than one tap: the second ring, the last to finish, ends after 0.2 + 0.6 = 0.8 s.
constexpr double TapPeriod = 1.8;

constexpr float HandLegSeconds = 0.25f;
constexpr float HandPressedScale = 0.85f;
constexpr float HandPressedRoll = 14;
const Vec2 HandPressedOffset{-3, 4};

constexpr float RingGrowSeconds = 0.6f;
constexpr float RingFadeSeconds = 0.3f;
constexpr float SecondRingDelay = 0.2f;

std::string KeyOf(TutorialType type) {
    // The enumerator's name is part of the stored key, so renaming one makes a finished tutorial
    // appear again, and tutorials of the same type share one flag.
    return fmt::format("TutorShown_{}", EnumName(type));
}

} // namespace

void ClickTutorial::Describe(Fields& fields) {
    fields.Required("_handIcon", _handIcon);
    fields.Required("_handContainer", _handContainer);
    fields.Required("_circle1", _rings[0].circle);
    fields.Required("_circle2", _rings[1].circle);
    fields.Required("_canvasGroupCircle1", _rings[0].group);
    fields.Required("_canvasGroupCircle2", _rings[1].group);
    fields("_tutorialButtonToClick", _tutorialButtonToClick);
    fields("_tutorialType", _tutorialType);
    fields("_tutorialCompletedType", _tutorialCompletedType);
}

bool ClickTutorial::IsTutorShown(TutorialType tutorialType) const {
    return GetEngine().Get<Preferences>().GetInt(KeyOf(tutorialType)) == 1;
}

void ClickTutorial::SaveTutorShown(TutorialType tutorialType) {
    auto& preferences = GetEngine().Get<Preferences>();
    preferences.SetInt(KeyOf(tutorialType), 1);
    preferences.Save();
}

void ClickTutorial::Start() {
    _handPositionDefault = _handIcon->AnchoredPosition();
    if (_tutorialCompletedType == TutorialCompletedType::ClickedButton && _tutorialButtonToClick)
        Keep(_tutorialButtonToClick->OnClick.Subscribe([this] { OnButtonClicked(); }));
    ShowUnlessDone();
    _initialized = true;
}

void ClickTutorial::OnEnable() {
    // Before `Start` has run, the hand's resting place is not recorded yet, so `Start` does the
    // first showing itself.
    if (_initialized)
        ShowUnlessDone();
}

void ClickTutorial::OnDisable() {
    if (!_initialized)
        return;
    StopAllRoutines();
    ResetHand();
    for (const Ring& ring : _rings)
        ring.Reset();
    _handContainer->SetActive(false);
}

void ClickTutorial::ShowUnlessDone() {
    if (IsTutorShown(_tutorialType))
        return GetObject().Destroy();
    _handIcon->GetObject().SetActive(true);
    _handContainer->SetActive(true);
    StartRoutine(ClickRoutine());
    // Saved while the loop is running: this showing goes on, and the next one finds the flag and
    // destroys the object.
    if (_tutorialCompletedType == TutorialCompletedType::OnceShown)
        SaveTutorShown(_tutorialType);
}

void ClickTutorial::OnButtonClicked() {
    SaveTutorShown(_tutorialType);
    GetObject().Destroy();
}

Routine ClickTutorial::ClickRoutine() {
    co_await RealSeconds(StartDelay);
    for (;;) {
        Tap();
        co_await RealSeconds(TapPeriod);
    }
}

void ClickTutorial::Tap() {
    ResetHand();
    Object& hand = _handIcon->GetObject();
    tween::Scale(hand, Vec3(HandPressedScale), HandLegSeconds).SetLoops(2, LoopType::Yoyo);
    tween::LocalRotate(hand, {0, 0, HandPressedRoll}, HandLegSeconds).SetLoops(2, LoopType::Yoyo);
    tween::AnchoredMove(*_handIcon, _handPositionDefault + HandPressedOffset, HandLegSeconds)
        .SetLoops(2, LoopType::Yoyo);

    _rings[0].Spread(0);
    _rings[1].Spread(SecondRingDelay);
}

void ClickTutorial::ResetHand() {
    Object& hand = _handIcon->GetObject();
    // A tween stopped midway leaves the hand partly pressed, so the resting pose is set outright;
    // otherwise the next tap would start from, and return to, the wrong pose.
    tween::Kill(hand);
    hand.SetLocalScale(Vec3(1));
    hand.SetLocalRotation({});
    _handIcon->SetAnchoredPosition(_handPositionDefault);
}

void ClickTutorial::Ring::Spread(float delay) const {
    Reset();
    group->SetAlpha(1);
    circle->SetLocalScale(Vec3(0));
    circle->SetActive(true);
    tween::Scale(*circle, Vec3(1), RingGrowSeconds).SetDelay(delay);
    // The fade covers the last 0.3 s of the growth: for the second ring it runs from 0.5 to 0.8 s.
    tween::Fade(*group, 0, RingFadeSeconds).SetDelay(delay + RingGrowSeconds - RingFadeSeconds);
}

void ClickTutorial::Ring::Reset() const {
    tween::Kill(*circle);
    tween::Kill(*group);
    circle->SetActive(false);
    circle->SetLocalScale(Vec3(1));
    group->SetAlpha(0);
}

} // namespace Code::Logic
