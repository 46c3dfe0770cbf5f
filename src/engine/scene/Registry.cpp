/*
 * Maps component names to factory functions. The keys are views, so the text behind a name must
 * outlive the registry.
 */
#include "engine/scene/Registry.h"

#include <stdexcept>

namespace engine {

std::unique_ptr<Component> Registry::Create(std::string_view name) const {
    const auto found = _factories.find(name);
    return found == _factories.end() ? nullptr : found->second();
}

void Registry::Insert(std::string_view name, Factory factory) {
    // Adding the same pair again changes nothing.
    if (_factories.emplace(name, factory).first->second != factory)
        throw std::logic_error("Two component types are called " + std::string(name));
}

} // namespace engine
