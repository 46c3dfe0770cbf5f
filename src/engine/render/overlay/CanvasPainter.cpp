/*
 * Turns a canvas's tree of objects into coloured quads and hands them to a batch, parents before
 * children, so that later ones lie on top. Each object gets its brush by value: what it changes
 * there reaches its own graphics and its descendants, but not its siblings. Images, glyphs and
 * shadows all end in `Add`, which colours a quad just before it is batched. A paint lets the fonts
 * clear and refill their atlas first and flushes last, so that no waiting quad refers to a glyph's
 * former place.
 */
#include "engine/render/overlay/CanvasPainter.h"

#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/overlay/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

/// Room around a shape for its smoothed edge.
constexpr float EdgeRoom = 1.5f;
/// How far outside its rectangle an object may still show something, such as a shadow or a badge.
constexpr float Overhang = 48;
constexpr float Unclipped = 1e6f;
/// How often, in pictures, the hidden parts of a canvas are looked through for icons to make ahead.
constexpr int PicturesPerLookAhead = 30;

/// Where a picture of that size lies when it is fitted to an area.
Area Fitted(Vec2 size, const Area& area, Image::Fit fit) {
    if (fit == Image::Fit::Stretch)
        return area;
    // A picture of 100 by 50 in an area of 200 by 200 has the ratios 2 and 4. Cover takes 4 and
    // gives 400 by 200, which overflows the sides; otherwise 2 gives 200 by 100, with room above
    // and below.
    const Vec2 ratio = area.Size() / size;
    const float scale = fit == Image::Fit::Cover ? glm::max(ratio.x, ratio.y) : glm::min(ratio.x, ratio.y);
    return {area.Center() - size * scale * 0.5f, area.Center() + size * scale * 0.5f};
}

// The weights add up to 1, so white and greys stay as they are, while pure red becomes 0.3. Alpha
// is kept.
Color Greyed(Color color) {
    const Vec3 luminanceWeights{0.3f, 0.59f, 0.11f};
    const float grey = glm::dot(Vec3(color.AsVec4()), luminanceWeights);
    return {grey, grey, grey, color.a};
}

} // namespace

// The batch keeps a reference to the atlas, so `_fonts` has to be declared before `_batch`.
CanvasPainter::CanvasPainter(Rendering& rendering)
    : _rendering(rendering), _batch(_fonts.Atlas(), rendering.Counters()) {}

void CanvasPainter::Paint(const Canvas& canvas, const Mat4& canvasToClip) {
    _fonts.MakeRoom();
    if (_paints++ % PicturesPerLookAhead == 0)
        PrepareIcons(canvas.GetObject());
    _batch.SetProjection(canvasToClip);
    PaintTree(canvas.GetObject(), {Placement::Of(canvas.GetObject()), Area().Grown(Unclipped)});
    // Leaves the batch empty, which the next call relies on when it changes the projection and may
    // clear the atlas.
    _batch.Flush();
}

void CanvasPainter::PaintTree(const Object& object, Brush brush) {
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled())
        brush.tint.a *= group->Alpha();
    // Alpha is only ever multiplied on the way down, so nothing below could show either.
    if (brush.tint.a <= 0)
        return;
    // Handed only to the images beside the button; children just move along with the placement.
    float sink = 0;
    if (const auto* button = object.Get<Button>(); button && button->Enabled()) {
        brush.tint = brush.tint * button->Tint();
        brush.grey = !button->IsInteractable();
        sink = button->Sink();
        // Moves down the object's own y axis, so a turned or scaled button sinks in its own
        // direction.
        brush.placement.toCanvas[2] -= brush.placement.toCanvas[1] * sink;
    }

    // Lifts the clip for the children as well, since they inherit this brush.
    if (const auto* image = object.Get<Image>(); image && !image->IsMaskable())
        brush.clip = Area().Grown(Unclipped);
    const Area bounds = brush.placement.Bounds();
    // Skips only the object's own graphics. The children are still visited, as they may lie
    // outside their parent.
    if (!bounds.Grown(Overhang).Intersection(brush.clip).IsEmpty()) {
        for (const auto& component : object.Components()) {
            if (!component->Enabled())
                continue;
            if (const auto* image = dynamic_cast<const Image*>(component.get()))
                PaintImage(*image, brush, sink);
            else if (const auto* text = dynamic_cast<const Text*>(component.get()))
                PaintText(*text, brush);
        }
    }

    // Comes after the object's own graphics, so a mask cuts its descendants but not itself.
    if (const auto* mask = object.Get<Mask>(); mask && mask->Enabled())
        brush.clip = brush.clip.Intersection(bounds);
    for (const Object* child : object.Children())
        if (child->ActiveSelf() && !child->Get<Canvas>())
            PaintTree(*child, {brush.placement.Child(*child), brush.clip, brush.tint, brush.grey});
}

// Goes through inactive children and disabled images too. Repeating the walk is cheap, because the
// fonts skip icons already ordered, and it orders them anew once the atlas has been cleared.
void CanvasPainter::PrepareIcons(const Object& object) {
    for (const auto& component : object.Components())
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            if (const Asset<Sprite>& sprite = image->GetSprite(); sprite && sprite->IsGlyph())
                _fonts.PrepareIcon(sprite->glyph);
    for (const Object* child : object.Children())
        PrepareIcons(*child);
}

void CanvasPainter::PaintImage(const Image& image, Brush brush, float sink) {
    const Image::Style& style = image.GetStyle();
    const Asset<Sprite>& sprite = image.GetSprite();
    const Color color = image.GetColor();
    Area area = brush.placement.area;
    // A transparent image still counts if it has a border, which has a colour of its own.
    if (area.IsEmpty() || (image.IsPicture() && !sprite) || (color.a <= 0 && style.border.width <= 0))
        return;
    const bool made =
        !sprite || (sprite->IsGlyph() ? _fonts.HasMadeIcon(sprite->glyph) : _rendering.HasTextureOf(sprite));
    // The image is left out of this picture and tried again in the next. When nothing may wait,
    // the code below gets the icon or texture at once.
    if (!made && _rendering.NewPicturesMayWait()) {
        if (sprite->IsGlyph())
            _fonts.PrepareIcon(sprite->glyph);
        else
            _rendering.WantPicture(sprite);
        return;
    }
    // Cuts from the right through the clip, so the shape keeps its size and its left corners.
    // Bounds from 100 to 300 filled to 0.25 end at 150.
    if (image.FillAmount() < 1)
        brush.clip.max.x = glm::min(brush.clip.max.x, brush.placement.Bounds().At({image.FillAmount(), 0}).x);

    if (sprite && sprite->IsGlyph()) {
        const Area square = Fitted(Vec2(1), area, Image::Fit::Contain);
        const PlacedGlyph icon{&_fonts.Icon(sprite->glyph), square.min};
        PaintGlyphs({&icon, 1}, square.Size().x, color, style.border, style.shadow, brush);
        return;
    }

    // A pressed face sinks into its lip, so the bottom edge stays where it was.
    const float sunk = glm::min(sink, style.lip);
    // The placement has already moved down by `sink`. With a lip of 6 and a sink of 4, the bottom
    // rises by 4 and 2 of the lip remain; a sink of 8 uses up the lip and lowers the bottom edge
    // by 2.
    area.min.y += sunk;
    Quad quad{.top = color, .bottom = color * style.gradient, .shape = area, .radius = style.radius};
    quad.lip = style.lip - sunk;
    // Only a picture with round corners counts as framed: a cut-out one has no rectangle to outline or to shade.
    const bool framed = !sprite || style.radius > 0;
    quad.stroke = framed ? style.border : Stroke();
    quad.area = area.Grown(EdgeRoom);
    if (sprite) {
        quad.kind = Quad::Kind::Sprite;
        quad.sprite = &_rendering.TextureOf(sprite);
        const Area picture = Fitted(quad.sprite->Size(), area, style.fit);
        quad.shape = area.Intersection(picture);
        quad.area = quad.shape.Grown(EdgeRoom);
        // Measured from the whole picture, so an overflowing one is cropped, not squeezed: 400
        // wide over an area of 200, it shows from about 0.25 to 0.75.
        quad.uv = {(quad.area.min - picture.min) / picture.Size(), (quad.area.max - picture.min) / picture.Size()};
    }

    // Added before the image so that it lies underneath. It fades with the image's alpha.
    if (const DropShadow& shadow = style.shadow; framed && shadow.color.a > 0) {
        const Area shape = quad.shape.Moved(shadow.offset);
        const Color shade = shadow.color.WithAlpha(shadow.color.a * color.a);
        Add({.area = shape.Grown(shadow.blur + EdgeRoom),
             .top = shade,
             .bottom = shade,
             .shape = shape,
             .radius = style.radius,
             .blur = shadow.blur},
            brush);
    }
    Add(quad, brush);
}

void CanvasPainter::PaintText(const Text& text, const Brush& brush) {
    const Text::Style& style = text.GetStyle();
    const TextLayout layout(text.GetText(), style, brush.placement.area,
                            [&](char32_t code) { return _fonts.Character(style.weight, code).advance; });
    // Pointers into the font's map stay valid while further characters are added, but not once it
    // is cleared.
    std::vector<PlacedGlyph> glyphs;
    for (const TextLayout::Letter& letter : layout.letters)
        glyphs.push_back({&_fonts.Character(style.weight, letter.code), letter.pen});
    PaintGlyphs(glyphs, layout.size, text.GetColor(), style.outline, style.shadow, brush);
}

void CanvasPainter::PaintGlyphs(std::span<const PlacedGlyph> glyphs, float size, Color color, const Stroke& outline,
                                const DropShadow& shadow, const Brush& brush) {
    const auto paintLayer = [&](Color paint, Vec2 offset, float growth, float blur) {
        // The field ends at half its range from the outline, so this leaves 0.08 of it to fade in.
        // Text of size 32 has a range of 10 and grows by 4.2 at most.
        constexpr float MostGrowthOfRange = 0.42f;
        paint.a *= color.a;
        if (paint.a <= 0)
            return;
        for (const auto& [glyph, pen] : glyphs) {
            const Area area = Area{glyph->bounds.min * size, glyph->bounds.max * size}.Moved(pen + offset);
            const float range = glyph->range * size;
            Add({.kind = Quad::Kind::Glyph,
                 .area = area,
                 .uv = glyph->uv,
                 .top = paint,
                 .bottom = paint,
                 .stroke = {.width = glm::min(growth, range * MostGrowthOfRange)},
                 .blur = blur,
                 .range = range},
                brush);
        }
    };
    // Each layer runs through all glyphs before the next begins, so no letter's outline covers its
    // neighbour's face. The shadow grows with the outline, as it is cast by the outlined letter.
    paintLayer(shadow.color, shadow.offset, outline.width, shadow.blur);
    if (outline.width > 0)
        paintLayer(outline.color, {}, outline.width, 0);
    // `paintLayer` multiplies by the colour's alpha itself; passing it here too would turn 0.5
    // into 0.25.
    paintLayer(color.WithAlpha(1), {}, 0, 0);
}

void CanvasPainter::Add(Quad quad, const Brush& brush) {
    for (Color* color : {&quad.top, &quad.bottom, &quad.stroke.color})
        *color = (brush.grey ? Greyed(*color) : *color) * brush.tint;
    _batch.Add(quad, brush.placement.toCanvas, brush.clip);
}

} // namespace engine
