/*
 * Converts vectors, rotations and placements between the engine's types and Bullet's, by value and
 * without scale.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

namespace engine::physics {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion constructor takes w first while Bullet's takes it last, so the order
    // differs from the conversion above.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace engine::physics
