/*
 * Turns a failed `Require` into a `std::logic_error` that names the type looked up.
 */
#include "engine/scene/Container.h"

#include "engine/scene/ReadableName.h"

#include <stdexcept>

namespace engine {

void Container::ThrowUnbound(const std::type_info& type) {
    throw std::logic_error("Nothing is bound to " + ReadableName(type));
}

} // namespace engine
