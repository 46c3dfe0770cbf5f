#pragma once

#include "engine/core/Event.h"

namespace Code::Services {

/// Something that tells a badge when to show and when to hide.
class IIndicatorEventSender {
public:
    virtual ~IIndicatorEventSender() = default;

    engine::Event<> OnIndicatorShowEvent;
    engine::Event<> OnIndicatorHideEvent;
};

} // namespace Code::Services
