#pragma once

#include "frame/saves/ProgressData.h"
#include "ui/badges/IndicatorEventSender.h"
#include "world/quests/Quest.h"

namespace Code::StaticData {
struct QuestsStaticData;
}

namespace Code::Services {

class IConsumablesService;

/// The ten quest chains, which count in every map and pay money. Its badge shows while a level waits to be claimed.
class IQuestsService : public IIndicatorEventSender {
public:
    /// After a count has changed, and after a claim.
    engine::Event<Logic::QuestId> QuestProgressChanged;

    /// Every defined chain has an entry, with a level that the chain has.
    virtual const Data::QuestsProgressData& QuestsProgressData() const = 0;
    /// Pays for the current level and starts the next. The caller sees to it that the level is done and unclaimed.
    virtual void GetReward(Logic::QuestId questId) = 0;
    /// Shows the badge if a level waits. Only after a claim (`getReward`) is it hidden otherwise.
    virtual void CheckNotObtainedRewards(bool getReward) = 0;
};

/// Owns the progress record and a quest for each defined chain.
class QuestsService final : public IQuestsService {
public:
    QuestsService(IPersistentDataService& persistentDataService, const StaticData::QuestsStaticData& definitions,
                  IConsumablesService& consumablesService, IAnalyticsService& analyticsService);

    const Data::QuestsProgressData& QuestsProgressData() const override { return _progress; }
    void GetReward(Logic::QuestId questId) override;
    void CheckNotObtainedRewards(bool getReward) override;

private:
    void LoadProgress();
    void StartQuest(Logic::QuestId questId);
    void Save();

    IPersistentDataService& _persistentDataService;
    const StaticData::QuestsStaticData& _definitions;
    IConsumablesService& _consumablesService;
    IAnalyticsService& _analyticsService;
    Data::QuestsProgressData _progress;
    std::vector<std::unique_ptr<Logic::Quest>> _activeQuests;
    engine::Subscriptions _subscriptions;
};

} // namespace Code::Services
