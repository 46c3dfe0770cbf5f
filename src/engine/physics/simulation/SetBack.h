#pragma once

#include "engine/core/Math.h"

namespace engine::physics {

class Broadphase;
struct Piece;

/// How far a piece has to be shifted after `move`, which takes world points to where they are going, so as not to pass
/// into anything static or kinematic. It may still sink in a little, so that the next step finds a contact.
Vec3 SetBack(const Piece& piece, const Pose& move, const Broadphase& broadphase);

} // namespace engine::physics
