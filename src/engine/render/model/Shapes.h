#pragma once

#include "engine/render/model/Solid.h"

#include <optional>

namespace engine {

class Fields;
class Node;

/// Builds the basic shape that a record names, about its own origin. `length` takes the place of its height, for a
/// shape that spans two points. Empty when the record names none.
std::optional<Solid> ReadSolid(Fields& fields, std::optional<float> length);

/// 0, 1 or 2 for 'x', 'y' or 'z'; any other letter is a content error at `place`.
int AxisIndex(char letter, const Node& place);

} // namespace engine
