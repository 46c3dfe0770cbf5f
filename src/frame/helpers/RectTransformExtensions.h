#pragma once

#include "engine/ui/Rect.h"

namespace Code::Helpers {

/// Sets one inset of a UI rectangle and leaves the other three.
struct RectTransformExtensions {
    static void SetLeft(engine::Rect& rect, float left) {
        rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
    }
    static void SetRight(engine::Rect& rect, float right) {
        rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
    }
};

} // namespace Code::Helpers
