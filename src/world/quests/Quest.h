#pragma once

#include "engine/core/Event.h"
#include "world/quests/QuestId.h"

namespace Code::Data {
struct CommonQuestData;
struct QuestsProgressData;
} // namespace Code::Data

namespace Code::Services {
class IAnalyticsService;
class IPersistentDataService;
} // namespace Code::Services

namespace Code::Logic {

/// What every quest is built from. The record must have an entry for it.
struct QuestSetup {
    Services::IPersistentDataService& persistentDataService;
    Services::IAnalyticsService& analyticsService;
    Data::QuestsProgressData& progressData;
    QuestId questId;
    int requirement;
};

/// Counts toward the current level of one chain, and saves every change. A subclass says what counts.
class Quest {
public:
    engine::Event<> Completed;
    engine::Event<QuestId> ProgressChanged;

    explicit Quest(const QuestSetup& setup);
    virtual ~Quest() = default;

    QuestId GetQuestId() const { return _setup.questId; }
    int QuestLevel() const;
    bool IsCompleted() const { return _isCompleted; }
    /// The last level has been claimed.
    bool ObtainedReward() const;
    /// In 0..1.
    float GetProgress() const;

    /// Starts a level. It is not completed before its next progress, whatever count it starts with.
    void ResetQuest(int questLevel, int requirement);

protected:
    /// Both do nothing while a completed level waits to be claimed.
    void AddProgress() { SetProgress(_currentCount + 1); }
    void SetProgress(int count);
    int CurrentCount() const { return _currentCount; }
    void Track(engine::Subscription subscription) { _tracking += std::move(subscription); }

private:
    virtual int CountAfterClaim() const { return 0; }

    Data::CommonQuestData& Entry() const;
    void FinishQuest();
    void InvokeCompletedQuestEvent() { Completed.Raise(); }
    void InvokeProgressChangedEvent() { ProgressChanged.Raise(GetQuestId()); }
    void SaveProgressData();

    QuestSetup _setup;
    int _currentCount;
    bool _isCompleted;
    engine::Subscriptions _tracking;
};

/// A stored count or an authored requirement as a whole number: 0 when it is negative or not finite, and never beyond
/// an integer's range.
int WholeCount(float value);

} // namespace Code::Logic
