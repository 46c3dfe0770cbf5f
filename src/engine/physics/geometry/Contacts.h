#pragma once

#include "engine/physics/geometry/Form.h"

namespace engine::physics {

/// Forms that are nearer than this, in metres, are in contact.
inline constexpr float ContactRange = 0.02f;

/// A place where one form meets another.
struct Contact {
    /// On the second form, and away from it.
    Vec3 point;
    Vec3 normal;
    /// Negative in an overlap.
    float distance = 0;
};

/// Adds to `contacts`. Two concave shells have none.
void FindContacts(const Form& first, const Form& second, std::vector<Contact>& contacts);
bool Overlap(const Form& first, const Form& second);

} // namespace engine::physics
