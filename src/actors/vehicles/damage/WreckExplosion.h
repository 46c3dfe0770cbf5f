#pragma once

namespace engine {
class RigidBody;
}

namespace Code::Logic {

/// How many impulses throw a wreck. The first acts a little off its centre, the second from below its origin.
enum class WreckThrow { Single, Double };

/// Damages everything around a destroyed vehicle, and throws it into the air.
void ExplodeWreck(engine::RigidBody& body, WreckThrow wreckThrow = WreckThrow::Single);

} // namespace Code::Logic
