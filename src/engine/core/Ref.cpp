/*
 * Throws the error for going through an empty `Ref`, out of line.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {

void detail::ThrowEmptyRef() {
    throw std::logic_error("A reference was used that is empty or whose target is destroyed");
}

} // namespace engine
