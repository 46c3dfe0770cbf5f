#pragma once

#include <typeindex>
#include <unordered_map>

namespace engine {

/// Ready instances by contract, for the components that scenes place. It owns none of them.
class Container {
public:
    template <class Contract>
    void Bind(std::type_identity_t<Contract>& instance) {
        _instances[typeid(Contract*)] = const_cast<std::remove_const_t<Contract>*>(&instance);
    }

    /// Null when nothing is bound.
    template <class Contract>
    Contract* Resolve() const {
        const auto found = _instances.find(typeid(Contract*));
        return found == _instances.end() ? nullptr : static_cast<Contract*>(found->second);
    }

    /// Throws `std::logic_error` when nothing is bound.
    template <class Contract>
    Contract& Require() const {
        Contract* instance = Resolve<Contract>();
        if (!instance)
            ThrowUnbound(typeid(Contract*));
        return *instance;
    }

    /// Calls a method with its parameters looked up: a pointer is resolved, a reference required.
    template <class Target, class Class, class... Parameters>
    void Call(Target& target, void (Class::*method)(Parameters...)) const {
        (target.*method)(Argument<Parameters>()...);
    }

private:
    template <class Parameter>
    Parameter Argument() const {
        if constexpr (std::is_pointer_v<Parameter>)
            return Resolve<std::remove_pointer_t<Parameter>>();
        else
            return Require<std::remove_reference_t<Parameter>>();
    }

    [[noreturn]] static void ThrowUnbound(const std::type_info& type);

    std::unordered_map<std::type_index, void*> _instances;
};

} // namespace engine
