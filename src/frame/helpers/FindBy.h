#pragma once

#include <ranges>

namespace Code::Helpers {

/// The first entry of a list whose `member` equals `value`, or null.
template <class List, class Member, class Value>
auto* FindBy(List&& list, Member member, const Value& value) {
    for (auto& entry : list)
        if (entry.*member == value)
            return &entry;
    return static_cast<std::remove_reference_t<std::ranges::range_reference_t<List>>*>(nullptr);
}

} // namespace Code::Helpers
