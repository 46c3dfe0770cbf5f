#pragma once

namespace Gunwright {

/// From `Single` on, the value is the number of shots for one pull of the trigger.
enum class EFiringMode { Automatic, Single, Double, Triple };

} // namespace Gunwright
