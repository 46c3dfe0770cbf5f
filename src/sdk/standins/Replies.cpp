#include "sdk/standins/Replies.h"

#include <utility>

namespace sdk {

void Replies::Deliver() {
    for (const auto& reply : std::exchange(_waiting, {}))
        reply();
}

} // namespace sdk
