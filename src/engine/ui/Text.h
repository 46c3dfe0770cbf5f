#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class FontWeight { Regular, Medium, SemiBold, Bold, ExtraBold, Black };

/// A label, in UTF-8. Text that would not fit its rectangle is drawn smaller, down to `minSize`.
class Text final : public Graphic {
public:
    /// The look that content gives it. Lengths are canvas units.
    struct Style {
        float size = 28;
        float minSize = 12;
        FontWeight weight = FontWeight::Bold;
        Alignment align;
        bool wrap = false;
        Stroke outline;
        DropShadow shadow;
    };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const Style& GetStyle() const { return _style; }

    void Describe(Fields& fields) override;

private:
    std::string _text;
    Style _style;
};

} // namespace engine
