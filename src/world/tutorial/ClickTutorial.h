#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Rect;
} // namespace engine

namespace Code::Logic {

enum class TutorialType { None, NewGameButton, MachineryActionsButton };

enum class TutorialCompletedType { OnceShown, ClickedButton };

/// A hand that keeps tapping a button until its hint is done, which a stored preference remembers for good.
class ClickTutorial final : public engine::Component {
public:
    void Initialize(TutorialType tutorialType) { _tutorialType = tutorialType; }
    bool IsTutorShown(TutorialType tutorialType) const;
    void SaveTutorShown(TutorialType tutorialType);

    void Describe(engine::Fields& fields) override;

private:
    /// One of the rings that spread from the fingertip.
    struct Ring {
        engine::Ref<engine::Object> circle;
        engine::Ref<engine::CanvasGroup> group;

        void Spread(float delay) const;
        void Reset() const;
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowUnlessDone();
    void OnButtonClicked();
    engine::Routine ClickRoutine();
    void Tap();
    void ResetHand();

    engine::Ref<engine::Rect> _handIcon;
    engine::Ref<engine::Object> _handContainer;
    std::array<Ring, 2> _rings;
    engine::Ref<engine::Button> _tutorialButtonToClick;
    TutorialType _tutorialType = TutorialType::None;
    TutorialCompletedType _tutorialCompletedType = TutorialCompletedType::OnceShown;

    engine::Vec2 _handPositionDefault;
    bool _initialized = false;
};

} // namespace Code::Logic
