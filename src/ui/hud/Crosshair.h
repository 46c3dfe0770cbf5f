#pragma once

#include "engine/scene/Object.h"

namespace Code::UI {

/// The mark in the middle of the screen, where shots and grabs go.
class ICrosshair {
public:
    virtual ~ICrosshair() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Lives for the whole run, and starts hidden.
class Crosshair final : public engine::Component, public ICrosshair {
public:
    void Hide() override { _canvas->SetActive(false); }
    void Show() override { _canvas->SetActive(true); }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override { GetObject().KeepAcrossLoads(); }

    engine::Ref<engine::Object> _canvas;
};

} // namespace Code::UI
