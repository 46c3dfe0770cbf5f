/*
 * Keeps the quest rows in step with the quest service. Construct stores the services, builds the
 * rows and subscribes to progress. Each event finds its row by quest id and redraws it from the
 * progress data and the definition of the current level.
 */
#include "ui/quests/QuestsWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/staticdata/StaticData.h"
#include "ui/UIFactory.h"
#include "ui/quests/QuestInfoUI.h"
#include "ui/windows/SideWindowService.h"
#include "world/quests/QuestsService.h"
#include "world/rewards/RewardEffectService.h"

namespace Code::UI {

void QuestsWindow::Construct(Services::IQuestsService& questsService, const StaticData::QuestsStaticData& definitions,
                             IUIFactory& uiFactory, ISideWindowService& windowService,
                             Services::IAnalyticsService& analyticsService,
                             IRewardEffectsService& rewardEffectsService) {
    _questsService = &questsService;
    _definitions = &definitions;
    _uiFactory = &uiFactory;
    _windowService = &windowService;
    _analyticsService = &analyticsService;
    _rewardEffectsService = &rewardEffectsService;

    // Must follow the assignments above, because it creates the rows through the factory and reads
    // their progress from the service.
    Initialize();
    Keep(questsService.QuestProgressChanged.Subscribe([this](Logic::QuestId id) { OnQuestProgressChanged(id); }));
    // Comes last, so that the rows and the subscription are in place for any progress event the
    // check raises.
    questsService.CheckNotObtainedRewards(false);
}

void QuestsWindow::Initialize() {
    _questsInfoItems = _uiFactory->CreateQuestsInfoItems(*_itemsParent);
    for (QuestInfoUI* row : _questsInfoItems) {
        // The handler does not test whether a reward is due. It relies on UpdateProgress, which
        // makes the button interactable only for a claimable one.
        row->InitializeRewardButton([this, id = row->Id()] {
            _questsService->GetReward(id);
            _rewardEffectsService->ShowMoneyEffect();
        });
        // Draws the current progress at once, as the row would otherwise wait for its first
        // progress event.
        UpdateQuestProgressUI(*row);
    }
    Keep(_closeButton->OnClick.Subscribe([this] { CloseButtonClick(); }));
}

void QuestsWindow::OnOpened() {
    GetObject().SetActive(true);
    Opened.Raise();
    _isOpened = true;
    _analyticsService->SendEvent("QuestsWindowOpened");
}

void QuestsWindow::OnClosed() {
    GetObject().SetActive(false);
    Closed.Raise();
    _isOpened = false;
}

void QuestsWindow::Describe(engine::Fields& fields) {
    fields.Required("_itemsParent", _itemsParent);
    fields.Required("_closeButton", _closeButton);
}

void QuestsWindow::CloseButtonClick() {
    _windowService->CloseWindow(Id());
}

void QuestsWindow::OnQuestProgressChanged(Logic::QuestId id) {
    // A quest without a row is ignored.
    if (const auto row = std::ranges::find(_questsInfoItems, id, &QuestInfoUI::Id); row != _questsInfoItems.end())
        UpdateQuestProgressUI(**row);
}

void QuestsWindow::UpdateQuestProgressUI(QuestInfoUI& row) const {
    const auto& entry =
        *std::ranges::find(_questsService->QuestsProgressData().CommonQuestsData, row.Id(), &Data::CommonQuestData::Id);
    // Levels count from 1 and the chain's entries from 0, so level 3 reads entry 2.
    const auto& level = _definitions->GetCommonQuestData(row.Id())->QuestChains.at(entry.QuestLevel - 1);
    row.UpdateProgress(entry.CurrentCount, level.Requirement, level.MoneyReward, entry.ObtainedReward,
                       entry.QuestLevel);
}

} // namespace Code::UI
