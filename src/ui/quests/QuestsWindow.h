/*
 * Declares a window whose whole setup happens in Construct, Initialize included, so that the rows
 * exist before the first opening. Opening and closing then only switch visibility, raise the
 * events and, on opening, report to analytics.
 */
#pragma once

#include "ui/windows/WindowBase.h"
#include "world/quests/QuestId.h"

namespace engine {
class Button;
}

namespace Code::Services {
class IAnalyticsService;
class IQuestsService;
} // namespace Code::Services

namespace Code::StaticData {
struct QuestsStaticData;
}

namespace Code::UI {

class IRewardEffectsService;
class ISideWindowService;
class IUIFactory;
class QuestInfoUI;

/// The side window with a row for each quest chain. The rows follow the progress also while it is closed.
class QuestsWindow final : public WindowBase {
public:
    engine::Event<> Opened;
    engine::Event<> Closed;

    QuestsWindow() : WindowBase(WindowId::Quests) {}

    // Has to come before the first OnOpened, which uses the analytics service.
    void Construct(Services::IQuestsService& questsService, const StaticData::QuestsStaticData& definitions,
                   IUIFactory& uiFactory, ISideWindowService& windowService,
                   Services::IAnalyticsService& analyticsService, IRewardEffectsService& rewardEffectsService);

    bool IsOpened() const override { return _isOpened; }
    void Initialize() override;
    void OnOpened() override;
    void OnClosed() override;

    void Describe(engine::Fields& fields) override;

private:
    void CloseButtonClick();
    void OnQuestProgressChanged(Logic::QuestId id);
    void UpdateQuestProgressUI(QuestInfoUI& row) const;

    // The services and definitions are kept as plain pointers, null until Construct, and must
    // outlive the window's use of them.
    Services::IQuestsService* _questsService = nullptr;
    const StaticData::QuestsStaticData* _definitions = nullptr;
    IUIFactory* _uiFactory = nullptr;
    ISideWindowService* _windowService = nullptr;
    Services::IAnalyticsService* _analyticsService = nullptr;
    IRewardEffectsService* _rewardEffectsService = nullptr;
    engine::Ref<engine::Object> _itemsParent;
    engine::Ref<engine::Button> _closeButton;
    // Searched by quest id, so the order of the rows does not matter to the updates.
    std::vector<engine::Ref<QuestInfoUI>> _questsInfoItems;
    // Set after the events are raised: a handler of Opened still sees false here, and one of
    // Closed still sees true.
    bool _isOpened = false;
};

} // namespace Code::UI
