/*
 * Finds objects on the canvases by name, path or wording, and tells whether a finger could reach
 * them. FindVisible walks down from each canvas for candidates, while IsVisible walks up from an
 * object to its canvas. ObstacleTo then casts at the object's middle pixel and compares what is
 * hit first with the object. Nothing here keeps state or runs a frame, so answers hold only until
 * the next one.
 */
#include "support/engine/UiSearch.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <fmt/format.h>

namespace support {

using namespace engine;

namespace {

// Matches from the last name upwards, and ancestors may be left out: "Inventory/Close" fits a
// Close inside a Panel inside Inventory. Every ancestor is tried, so a wrong one nearby does not
// end the search.
bool HasPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return object.Name() == path;
    if (object.Name() != path.substr(slash + 1))
        return false;
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (HasPath(*above, path.substr(0, slash)))
            return true;
    return false;
}

// Stops at nested canvases, since FindVisible starts from each canvas itself and would otherwise
// list their objects twice.
void CollectActive(Object& object, std::vector<Object*>& all) {
    all.push_back(&object);
    for (Object* child : object.Children())
        if (child->ActiveSelf() && !child->Get<Canvas>())
            CollectActive(*child, all);
}

/// The hits that a player can see. The area for dragging the view is not among them.
std::vector<UiHit> SeenHits(Engine& engine, Vec2 pixel) {
    std::vector<UiHit> hits = engine.Get<Ui>().Raycast(pixel);
    std::erase_if(hits, [&](const UiHit& hit) { return hit.layer == engine.Layers().IndexOf("CameraControl"); });
    return hits;
}

} // namespace

// The nearest canvas decides, and fading groups count up to and including that canvas. An object
// with no canvas above it is not visible.
bool IsVisible(const Object& object) {
    if (!object.ActiveInHierarchy())
        return false;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->Enabled() && group->Alpha() <= 0)
            return false;
        if (const auto* canvas = above->Get<Canvas>())
            return canvas->Enabled();
    }
    return false;
}

std::vector<Object*> FindVisible(Engine& engine, std::string_view name) {
    std::vector<Object*> active, named, labelled;
    for (const Canvas* canvas : engine.Get<Ui>().Canvases())
        CollectActive(canvas->GetObject(), active);
    for (Object* object : active) {
        const Text* label = object->Get<Text>();
        if (HasPath(*object, name) && IsVisible(*object))
            named.push_back(object);
        else if (label && label->Enabled() && label->GetText() == name && IsVisible(*object))
            labelled.push_back(object);
    }
    // Labels count only when no name matches at all, so an object called "Close" hides a label
    // that reads "Close".
    return named.empty() ? labelled : named;
}

std::optional<Vec2> PixelOf(const Object& object, std::optional<Vec2> local) {
    const Placement placement = Placement::Of(object);
    return placement.ToScreen(local.value_or(placement.area.Center()));
}

std::string ObstacleTo(Object& object) {
    if (!IsVisible(object))
        return "is hidden";
    Engine& engine = object.GetEngine();
    const std::optional<Vec2> pixel = PixelOf(object);
    if (!pixel || !Area{{}, engine.ScreenSize()}.Contains(*pixel))
        return "is off screen";

    // A label or an icon stands for the control that it is on.
    const Control* control = object.GetInParents<Control>();
    // True for an object that has no control on or below it but does have one above. A hit
    // anywhere on that button then counts as a hit on its caption.
    const bool isPart = control && !object.GetInChildren<Control>();
    const Object& whole = isPart ? control->GetObject() : object;
    const auto isOwn = [&](const UiHit& hit) { return hit.object->IsWithin(whole); };
    const std::vector<UiHit> hits = SeenHits(engine, *pixel);
    // Also catches an empty list, so there is a front hit to read below.
    if (std::ranges::none_of(hits, isOwn))
        return "takes no touches, or is scrolled out of view";
    return isOwn(hits.front()) ? "" : fmt::format("is covered by \"{}\"", hits.front().object->Path());
}

std::optional<Vec2> FindFreePixel(Engine& engine) {
    // Tries 15 points in a fixed order and takes the first free one. On a screen of 1280 by 720 it
    // begins at (640, 396).
    for (const float y : {0.55f, 0.7f, 0.4f})
        for (const float x : {0.5f, 0.65f, 0.35f, 0.8f, 0.2f})
            if (const Vec2 pixel = Vec2(x, y) * Vec2(engine.ScreenSize()); SeenHits(engine, pixel).empty())
                return pixel;
    return std::nullopt;
}

} // namespace support
