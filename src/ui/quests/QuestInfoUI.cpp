/*
 * Fills one quest row. Initialize stores the id and the description template, and UpdateProgress
 * redraws everything that depends on progress. The row keeps no progress itself: whether it looks
 * unfinished, claimable or obtained is worked out from the arguments at each call.
 */
#include "ui/quests/QuestInfoUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Code::UI {

void QuestInfoUI::Initialize(Logic::QuestId id, engine::Asset<engine::Sprite> icon, std::string description) {
    if (icon)
        _icon->SetSprite(std::move(icon));
    // The raw text is kept because a new level can bring another requirement, and a filled text
    // has no "_" left to replace.
    _descriptionString = std::move(description);
    _description->SetText(_descriptionString);
    _id = id;
}

void QuestInfoUI::InitializeRewardButton(std::function<void()> callback) {
    Keep(_rewardButton->OnClick.Subscribe(std::move(callback)));
}

void QuestInfoUI::UpdateProgress(float currentValue, float requirment, float reward, bool obtainedReward, int level) {
    const bool done = currentValue >= requirment;
    // At 10 of 10 the reward is claimable until it is obtained. After that the row still counts as
    // done, but the button is locked.
    const bool claimable = done && !obtainedReward;

    // A count of 12 for a requirement of 10 gives 1.2, which is held at 1. The text below still
    // shows the real count.
    _progress->SetValue(engine::Clamp01(currentValue / requirment));
    _progressText->SetText(fmt::format("{}/{}", currentValue, requirment));
    _rewardText->SetText(fmt::format("{}", reward));
    // Claimable implies done, so it has to be tested first, or a waiting reward would read as
    // obtained.
    _claimButtonText->SetText(claimable ? "获得" : done ? "Obtained" : "处理");
    _rewardButtonImage->SetColor(claimable ? _enabledButtonColor : _disabledButtonColor);
    _rewardButton->SetInteractable(claimable);
    _bgPanelImage->SetColor(done ? _greenPanelColor : _greyPanelColor);
    _checkmark->SetActive(done);
    _progress->GetObject().SetActive(!done);
    _questLevelText->SetText(fmt::format("Lvl. {}", level));
    UpdateDescription(_descriptionString, requirment);
}

void QuestInfoUI::UpdateDescription(const std::string& description, float requirment) {
    std::string filled;
    // With a requirement of 50, "Collect _ coins" becomes "Collect 50 coins". Going byte by byte
    // does not split UTF-8 text, since no byte of a multibyte character equals "_".
    for (const char letter : description)
        filled += letter == '_' ? fmt::format("{}", requirment) : std::string(1, letter);
    _description->SetText(std::move(filled));
}

void QuestInfoUI::Describe(engine::Fields& fields) {
    fields.Required("_icon", _icon);
    fields.Required("_description", _description);
    fields.Required("_progressText", _progressText);
    fields.Required("_rewardText", _rewardText);
    fields.Required("_claimButtonText", _claimButtonText);
    fields.Required("_questLevelText", _questLevelText);
    fields.Required("_progress", _progress);
    fields.Required("_rewardButton", _rewardButton);
    fields.Required("_rewardButtonImage", _rewardButtonImage);
    fields.OrOwn("_bgPanelImage", _bgPanelImage);
    fields.Required("_checkmark", _checkmark);
    fields("_disabledButtonColor", _disabledButtonColor);
    fields("_enabledButtonColor", _enabledButtonColor);
    fields("_greyPanelColor", _greyPanelColor);
    fields("_greenPanelColor", _greenPanelColor);
}

} // namespace Code::UI
