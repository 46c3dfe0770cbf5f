#pragma once

#include <vector>

namespace engine::physics {

/// A set of things that each keep their own place in it, in the member `Slot`, which is -1 while they are out.
template <class T, int T::*Slot>
class WorkList {
public:
    void Add(T& item) {
        if (item.*Slot < 0) {
            item.*Slot = static_cast<int>(_items.size());
            _items.push_back(&item);
        }
    }

    /// The last item takes its place.
    void Remove(T& item) {
        if (item.*Slot < 0)
            return;
        _items.back()->*Slot = item.*Slot;
        _items[item.*Slot] = _items.back();
        _items.pop_back();
        item.*Slot = -1;
    }

    /// Empties the list in order, including what `visit` adds to it. `visit` must not remove anything.
    template <class Visit>
    void Drain(Visit visit) {
        for (std::size_t index = 0; index < _items.size(); ++index) {
            _items[index]->*Slot = -1;
            visit(*_items[index]);
        }
        _items.clear();
    }

    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
};

} // namespace engine::physics
