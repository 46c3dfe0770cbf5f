#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine {

/// The component types that content may name.
class Registry {
public:
    /// Each type under its class name.
    template <class... Types>
    void Add() {
        (AddAs<Types>(TypeName<Types>), ...);
    }

    /// For a class whose own name another namespace has taken. `name` must be a literal.
    template <class T>
    void AddAs(std::string_view name) {
        Insert(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;

private:
    using Factory = std::unique_ptr<Component> (*)();

    void Insert(std::string_view name, Factory factory);

    std::unordered_map<std::string_view, Factory> _factories;
};

} // namespace engine
