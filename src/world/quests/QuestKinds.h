#pragma once

#include "world/quests/Quest.h"

namespace Code::Logic {

/// Makes the kind of quest that counts for that id, already listening. Null for `None`.
std::unique_ptr<Quest> CreateQuest(const QuestSetup& setup);

} // namespace Code::Logic
