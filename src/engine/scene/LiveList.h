#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

/// A system's list of the enabled components of one type. They add themselves in `OnEnable` and drop out unasked.
template <class T>
class LiveList {
public:
    void Add(T& component) {
        if (std::ranges::find(_members, &component, &Ref<T>::Get) == _members.end())
            _members.emplace_back(component);
    }

    /// `visit` may enable, disable and create components; those that join are visited too.
    void ForEach(auto visit) {
        std::erase_if(_members, [](const Ref<T>& member) { return !member || !member->IsActiveAndEnabled(); });
        for (std::size_t index = 0; index < _members.size(); ++index)
            if (T* member = _members[index]; member && member->IsActiveAndEnabled())
                visit(*member);
    }

private:
    std::vector<Ref<T>> _members;
};

} // namespace engine
