#pragma once

#include "engine/core/Math.h"
#include "frame/saves/SavedMapData.h"

#include <ctime>

namespace engine {
class Rng;
}

// The forms that values take in a map's save.
namespace Code::Helpers {

/// Names for saved objects.
struct UniqueId {
    /// The name, "_" and a random GUID.
    static std::string GenerateId(std::string_view objectName, engine::Rng& random);
};

/// The date that the menu shows on a saved game.
struct DateConverter {
    /// As "03/05/2026 14:07:09".
    static std::string ConvertDateToString(const std::tm& date);
};

/// Between vectors and their records.
struct Vector3Converter {
    static Data::Vector3Data GetVector3Data(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    static engine::Vec3 GetVector3(Data::Vector3Data data) { return {data.X, data.Y, data.Z}; }
};

} // namespace Code::Helpers
