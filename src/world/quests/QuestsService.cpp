/*
 * Loads the quest record, runs a quest for each listed ID that has a definition, and pays out
 * claimed levels. Progress travels from a quest's ProgressChanged to QuestProgressChanged and then
 * to the badge check. A claim goes through GetReward, which pays, moves the quest to its next
 * level or marks the chain as finished, saves, and checks the badge again.
 */
#include "world/quests/QuestsService.h"

#include "engine/core/Names.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/PersistentDataPath.h"
#include "frame/staticdata/StaticData.h"
#include "world/money/ConsumablesService.h"
#include "world/quests/QuestKinds.h"

namespace Code::Services {

using Logic::QuestId;

QuestsService::QuestsService(IPersistentDataService& persistentDataService,
                             const StaticData::QuestsStaticData& definitions, IConsumablesService& consumablesService,
                             IAnalyticsService& analyticsService)
    : _persistentDataService(persistentDataService), _definitions(definitions), _consumablesService(consumablesService),
      _analyticsService(analyticsService) {
    // Must come before StartQuest, which expects an entry for every defined quest.
    LoadProgress();
    using enum QuestId;
    for (const QuestId questId : {SpawnCharacters, KillCharacters, UseWeapons, UseVehicles, DestroyVehicles,
                                  SpawnBuildings, SpawnInterior, SpawnEnemies, ReachHeight, SaveGame})
        StartQuest(questId);
}

void QuestsService::GetReward(QuestId questId) {
    const auto quest = std::ranges::find(_activeQuests, questId, &Logic::Quest::GetQuestId);
    if (quest != _activeQuests.end()) {
        const auto& chain = _definitions.GetCommonQuestData(questId)->QuestChains;
        // Copied before ResetQuest raises the stored level, so the analytics event names the level
        // that was claimed.
        const int level = (*quest)->QuestLevel();
        // Levels count from 1 but the chain from 0: a claim at level 1 pays chain[0] and takes the
        // next requirement from chain[1]. In a chain of three, a claim at level 3 marks the reward
        // as obtained instead.
        _consumablesService.AddMoney(chain[level - 1].MoneyReward);
        if (level < std::ssize(chain))
            (*quest)->ResetQuest(level + 1, Logic::WholeCount(chain[level].Requirement));
        else
            _progress.TryGetCommonQuestData(questId)->ObtainedReward = true;
        // ResetQuest saves by itself, but the mark for a finished chain is written only here.
        Save();
        QuestProgressChanged.Raise(questId);
        _analyticsService.SendEvent("QuestRewardClaimed", engine::EnumName(questId), std::to_string(level));
    }
    // Runs even when no such quest is active, and may hide the badge.
    CheckNotObtainedRewards(true);
}

void QuestsService::CheckNotObtainedRewards(bool getReward) {
    if (std::ranges::any_of(_activeQuests,
                            [](const auto& quest) { return quest->IsCompleted() && !quest->ObtainedReward(); }))
        OnIndicatorShowEvent.Raise();
    else if (getReward)
        OnIndicatorHideEvent.Raise();
}

void QuestsService::LoadProgress() {
    _progress = _persistentDataService.LoadData<Data::QuestsProgressData>(PersistentDataPath::QuestsProgressDataPath);
    for (const auto& definition : _definitions.CommonQuestsData)
        if (!_progress.TryGetCommonQuestData(definition.Id))
            _progress.CommonQuestsData.push_back({.Id = definition.Id, .QuestLevel = 1});
    Save();
}

void QuestsService::StartQuest(QuestId questId) {
    const StaticData::CommonQuestStaticData* definition = _definitions.GetCommonQuestData(questId);
    if (!definition)
        return;
    // A reference, so the clamped level is written back to the record. With a chain of 5, a stored
    // 7 becomes 5 and a stored 0 becomes 1. The chain must have at least one level.
    int& level = _progress.TryGetCommonQuestData(questId)->QuestLevel;
    level = std::clamp(level, 1, static_cast<int>(definition->QuestChains.size()));
    const int requirement = Logic::WholeCount(definition->QuestChains[level - 1].Requirement);

    // The quest keeps a reference to `_progress`, so both sides work on the same record.
    const auto& quest = _activeQuests.emplace_back(
        Logic::CreateQuest({_persistentDataService, _analyticsService, _progress, questId, requirement}));
    _subscriptions += quest->ProgressChanged.Subscribe([this](QuestId changed) {
        QuestProgressChanged.Raise(changed);
        // False, because progress in one quest may show the badge but must not hide it.
        CheckNotObtainedRewards(false);
    });
}

void QuestsService::Save() {
    _persistentDataService.SaveData(PersistentDataPath::QuestsProgressDataPath, _progress);
}

} // namespace Code::Services
