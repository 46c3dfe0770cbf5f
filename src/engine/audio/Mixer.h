#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// The groups that sounds play through, from "Settings/Mixer". Each exposes its volume as "<group>Volume".
class Mixer {
public:
    /// In decibels: 0 leaves a sound as it is, -80 is silence. False when there is no such parameter.
    bool SetVolume(std::string_view parameter, float decibels);
    /// 0 when there is no such parameter.
    float Volume(std::string_view parameter) const;
    /// The factor on a sound in that group, with those of the groups above it. 1 for an unknown group.
    float GainOf(std::string_view group) const;

    void Read(const Node& node);

private:
    struct Group {
        std::string parent;
        float decibels = 0;
    };

    std::map<std::string, Group, std::less<>> _groups;
};

} // namespace engine
