#pragma once

#include "engine/render/Rendering.h"
#include "engine/render/overlay/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "support/engine/Driver.h"
#include "support/engine/EngineTest.h"

namespace support {

/// An engine that works and draws canvases, with a driver.
class UiTest : public EngineTest {
protected:
    UiTest() {
        engine::InstallInput(_engine);
        engine::InstallUi(_engine);
        engine::InstallRendering(_engine);
        engine::InstallOverlay(_engine);
    }

    /// Shows a screen canvas with these children, and notes the names of its buttons as they are clicked.
    engine::Object& Show(const std::string& children) {
        return Watch(Make(R"({"components": {"Canvas": {}}, "children": {)" + children + "}}"));
    }

    engine::Object& Watch(engine::Object& root) {
        for (engine::Button* button : root.GetAllInChildren<engine::Button>())
            _handlers += button->OnClick.Subscribe([this, button] { _clicks.push_back(button->GetObject().Name()); });
        _play.Step();
        return root;
    }

    template <class T>
    T& The(std::string_view name) {
        return _scene.Find(name)->Require<T>();
    }

    Driver _play{_engine};
    std::vector<std::string> _clicks;

private:
    engine::Subscriptions _handlers;
};

} // namespace support
