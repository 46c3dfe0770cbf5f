#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Fields;

/// The movement of named bones away from their rest pose. Its times are phases, from 0 at its start to 1 at its end.
struct AnimationClip {
    static constexpr std::string_view Kind = "clip";
    /// The keys are turned into this many even steps, so a track holds one sample more.
    static constexpr int StepCount = 48;

    /// Either list is empty when the clip leaves that part of the bone at rest.
    struct Track {
        std::vector<Quat> rotations;
        std::vector<Vec3> positions;
    };

    /// In seconds.
    float length = 1;
    bool loop = false;
    std::map<std::string, Track> tracks;
    std::map<std::string, float> events;

    void Describe(Fields& fields);
};

} // namespace engine
