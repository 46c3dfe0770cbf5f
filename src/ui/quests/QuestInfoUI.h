/*
 * A row that is told what to show: figures come in through UpdateProgress, clicks go out through
 * the reward callback, and the id lets the window match progress events to rows.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Content.h"
#include "world/quests/QuestId.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
struct Sprite;
} // namespace engine

namespace Code::UI {

/// One chain's row in the quests window.
class QuestInfoUI final : public engine::Component {
public:
    /// Every "_" in the description stands for the requirement. Without an icon the template's stays.
    void Initialize(Logic::QuestId id, engine::Asset<engine::Sprite> icon, std::string description);
    // Adds the callback to any earlier ones, so call it once per row.
    void InitializeRewardButton(std::function<void()> callback);
    void UpdateProgress(float currentValue, float requirment, float reward, bool obtainedReward, int level);
    // Changes only the label, not the stored template.
    void UpdateDescription(const std::string& description, float requirment);

    Logic::QuestId Id() const { return _id; }

    void Describe(engine::Fields& fields) override;

private:
    // Stays None until Initialize, so read Id only after that.
    Logic::QuestId _id = Logic::QuestId::None;
    std::string _descriptionString;

    engine::Ref<engine::Image> _icon, _rewardButtonImage, _bgPanelImage;
    engine::Ref<engine::Text> _description, _progressText, _rewardText, _claimButtonText, _questLevelText;
    engine::Ref<engine::Slider> _progress;
    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<engine::Object> _checkmark;
    // The panel turns from grey to green when the requirement is met and stays green after the
    // claim.
    engine::Color _disabledButtonColor, _enabledButtonColor, _greyPanelColor, _greenPanelColor;
};

} // namespace Code::UI
