/*
 * Runs the counting, completion and saving shared by the quests. A subclass calls SetProgress,
 * which stores the count, finishes the level when the requirement is met, saves the record and
 * then tells listeners.
 */
#include "world/quests/Quest.h"

#include "engine/core/Names.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/saves/JSONDataService.h"
#include "frame/saves/PersistentDataPath.h"
#include "frame/saves/ProgressData.h"

namespace Code::Logic {

// `_setup` has to be initialised first, since Entry reads it. A stored count that already meets
// the requirement makes the quest completed without raising Completed.
Quest::Quest(const QuestSetup& setup)
    : _setup(setup), _currentCount(WholeCount(Entry().CurrentCount)), _isCompleted(_currentCount >= setup.requirement) {
    Entry().CurrentCount = static_cast<float>(_currentCount);
}

int Quest::QuestLevel() const {
    return Entry().QuestLevel;
}

bool Quest::ObtainedReward() const {
    return Entry().ObtainedReward;
}

float Quest::GetProgress() const {
    // A count of 3 out of 4 gives 0.75, and 9 out of 4 is capped at 1.
    return std::min(1.0f, static_cast<float>(_currentCount) / static_cast<float>(_setup.requirement));
}

void Quest::ResetQuest(int questLevel, int requirement) {
    Entry().QuestLevel = questLevel;
    Entry().ObtainedReward = false;
    _setup.requirement = requirement;
    _isCompleted = false;
    _currentCount = CountAfterClaim();
    SaveProgressData();
}

void Quest::SetProgress(int count) {
    if (_isCompleted)
        return;
    _currentCount = count;
    if (GetProgress() >= 1)
        FinishQuest();
    SaveProgressData();
    InvokeProgressChangedEvent();
}

Data::CommonQuestData& Quest::Entry() const {
    return *_setup.progressData.TryGetCommonQuestData(_setup.questId);
}

void Quest::FinishQuest() {
    // Set before the event, so listeners already see the quest as completed.
    _isCompleted = true;
    InvokeCompletedQuestEvent();
    _setup.analyticsService.SendEvent("QuestCompleted", engine::EnumName(GetQuestId()), std::to_string(QuestLevel()));
}

void Quest::SaveProgressData() {
    Entry().CurrentCount = static_cast<float>(_currentCount);
    _setup.persistentDataService.SaveData(Services::PersistentDataPath::QuestsProgressDataPath, _setup.progressData);
}

int WholeCount(float value) {
    // Leaves room for the one more that `AddProgress` asks for.
    constexpr int LargestCount = std::numeric_limits<int>::max() - 1;
    // Fractions are cut off, so 2.9 becomes 2. The clamp works in double because float cannot hold
    // LargestCount exactly and would round it up past the largest int.
    return std::isfinite(value) ? static_cast<int>(std::clamp<double>(value, 0, LargestCount)) : 0;
}

} // namespace Code::Logic
