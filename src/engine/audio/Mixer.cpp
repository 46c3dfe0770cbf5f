/*
 * Keeps a level in decibels for each named group and turns it into a factor, multiplied with those
 * of its parents.
 */
#include "engine/audio/Mixer.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float Silence = -80;
constexpr float Loudest = 20;

// "MusicVolume" gives "Music"; a parameter without the suffix gives an empty name.
std::string_view GroupOf(std::string_view parameter) {
    constexpr std::string_view suffix = "Volume";
    return parameter.ends_with(suffix) ? parameter.substr(0, parameter.size() - suffix.size()) : "";
}

} // namespace

bool Mixer::SetVolume(std::string_view parameter, float decibels) {
    const auto group = _groups.find(GroupOf(parameter));
    if (group != _groups.end())
        group->second.decibels = glm::clamp(decibels, Silence, Loudest);
    return group != _groups.end();
}

float Mixer::Volume(std::string_view parameter) const {
    const auto group = _groups.find(GroupOf(parameter));
    return group != _groups.end() ? group->second.decibels : 0;
}

float Mixer::GainOf(std::string_view name) const {
    const auto found = _groups.find(name);
    if (found == _groups.end())
        return 1;
    const Group& group = found->second;
    // Silence is a true 0, where the formula would give 0.0001. Otherwise -20 under a parent at
    // -20 gives 0.1 * 0.1 = 0.01.
    return group.decibels <= Silence ? 0 : std::pow(10.0f, group.decibels / 20) * GainOf(group.parent);
}

void Mixer::Read(const Node& node) {
    for (const auto& [name, record] : node.Members()) {
        Group group;
        Fields fields(record);
        fields("parent", group.parent);
        fields.RejectUnknown();
        // Groups are added one by one, so a group that names itself or a later one as parent is
        // refused too.
        if (!group.parent.empty() && !_groups.contains(group.parent))
            record.Fail("a group must come after its parent");
        _groups.emplace(name, std::move(group));
    }
}

} // namespace engine
