/*
 * Reads a model record into a flat list of triangulated parts. Models, groups and lists nest, so
 * ReadModel and ReadShapes recurse: each record adds its style to its own copy of the context,
 * hands that down and gathers the parts that come back. Style therefore flows inwards, while
 * Arrange places and copies parts on the way out, innermost level first. At each level
 * RejectUnknown comes last, once every reader has taken its fields.
 */
#include "engine/render/model/Parts.h"

#include "engine/render/Model.h"
#include "engine/render/model/Shapes.h"
#include "engine/scene/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// ReadModel counts itself in, the outermost model being 1, so twelve nested models are read and
// the thirteenth fails.
constexpr int DeepestInclusion = 12;
constexpr std::size_t MostParts = 100000;

using Parts = std::vector<ModelPart>;
using ColorSlots = std::map<std::string, Color, std::less<>>;

/// What the shapes of one group are read in.
struct Context {
    // Points at the `slots` of the ReadModel call under way, which sets it before any style is
    // read. A context must not outlive that call.
    const ColorSlots* slots = nullptr;
    PartStyle style;
    int depth = 0;
};

Parts ReadShapes(const Node& node, const Context& context);

Color ReadColor(const Node& name, const ColorSlots& slots) {
    const auto slot = slots.find(name.AsText());
    return slot != slots.end() ? slot->second : name.As<Color>();
}

/// One value for both ends, or a pair.
template <class T>
Ends<T> ReadEnds(const Node& node, bool isPair, auto read) {
    if (!isPair)
        return {read(node), read(node)};
    const std::vector<Node> items = detail::ExactItems(node, 2);
    return {read(items[0]), read(items[1])};
}

// The first item decides: [[3, 1, 0, 0], [2, 0, 0, 1]] is several rows, [3, 1, 0, 0] is one, and
// an empty list counts as one too.
bool IsListOfLists(const Node& node) {
    return node.IsList() && !node.Items().empty() && node.Items().front().IsList();
}

// Colour, glow and bone replace what the outer group set, shade multiplies it and blend offsets
// are added to it: a shade of 0.5 inside a group of 0.8 gives 0.4.
void ReadStyle(Fields& fields, Context& context) {
    PartStyle& style = context.style;
    if (const Node* color = fields.Take("color"))
        style.color =
            ReadEnds<Color>(*color, color->IsList(), [&](const Node& name) { return ReadColor(name, *context.slots); });
    if (const Node* shade = fields.Take("shade"))
        style.shade *= shade->AsFloat();
    if (const Node* glow = fields.Take("glow"))
        style.glow = glow->IsNumber() ? glow->AsFloat() : static_cast<float>(glow->AsBool());
    fields("smooth", style.smooth);
    fields("material", style.material);
    if (const Node* bone = fields.Take("bone"))
        style.bone = ReadEnds<std::string>(*bone, bone->IsList(), [](const Node& name) { return name.AsText(); });
    if (const Node* blend = fields.Take("blend"))
        for (const auto& [name, offset] : blend->Members())
            style.blendOffsets.emplace_back(
                name, ReadEnds<Vec3>(offset, IsListOfLists(offset), [](const Node& end) { return end.As<Vec3>(); }));
}

void Transform(Parts& parts, const Mat4& transform) {
    for (ModelPart& part : parts)
        part.Transform(transform);
}

void Append(Parts& parts, Parts more) {
    parts.insert(parts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Replaces the parts with `count` posed copies. The original is not kept besides: index 0 stands
// in for it, and a count of 0 leaves nothing.
void Multiply(Parts& parts, const Node& place, int count, auto poseOfCopy) {
    // The sign is tested first, since a negative count would wrap to a huge unsigned number in the
    // product.
    if (count < 0 || parts.size() * count > MostParts)
        place.Fail("this number of copies is out of range");
    const Parts original = std::exchange(parts, {});
    for (int index = 0; index < count; ++index) {
        Parts copy = original;
        Transform(copy, poseOfCopy(index).Matrix());
        Append(parts, std::move(copy));
    }
}

// [3, 2, 0, 0] gives copies at x = 0, 2 and 4; a fraction in the count is cut off.
void Repeat(Parts& parts, const Node& row) {
    const Vec4 numbers = row.As<Vec4>();
    const Vec3 step{numbers[1], numbers[2], numbers[3]};
    Multiply(parts, row, static_cast<int>(numbers[0]), [&](int index) { return Pose{step * float(index)}; });
}

void RepeatRadially(Parts& parts, const Node& radial) {
    const std::vector<Node> items = radial.IsList() ? radial.Items() : std::vector{radial};
    if (items.empty() || items.size() > 3)
        radial.Fail("expected a count, [count, axis] or [count, axis, degrees between copies]");
    const int count = items[0].AsInt();
    const Vec3 about = items.size() > 1 ? glm::mat3(1)[AxisIndex(items[1].AsText()[0], items[1])] : axis::Up;
    // Without a step of their own, six copies stand 60 degrees apart. The floor of 1 avoids
    // dividing by a count of 0.
    const float step = items.size() > 2 ? items[2].AsFloat() : 360.0f / std::max(count, 1);
    Multiply(parts, radial, count, [&](int index) { return Pose{{}, AngleAxis(step * index, about)}; });
}

void PlaceCopies(Parts& parts, const Node& copies) {
    const std::vector<Node> places = copies.Items();
    Multiply(parts, copies, static_cast<int>(places.size()), [&](int index) {
        const auto n = places[index].As<std::vector<float>>();
        if (n.size() < 3 || n.size() > 5)
            places[index].Fail("a copy is [x, y, z], with an optional yaw and scale");
        return Pose{{n[0], n[1], n[2]}, Euler(0, n.size() > 3 ? n[3] : 0, 0), Vec3(n.size() > 4 ? n[4] : 1)};
    });
}

// Changes the first "Left" or, failing that, the first "Right": "LeftHand" becomes "RightHand",
// and a name with neither stays.
void SwapSides(std::string& bone) {
    constexpr std::string_view Left = "Left", Right = "Right";
    if (const auto left = bone.find(Left); left != bone.npos)
        bone.replace(left, Left.size(), Right);
    else if (const auto right = bone.find(Right); right != bone.npos)
        bone.replace(right, Right.size(), Left);
}

void Mirror(Parts& parts, int axisIndex) {
    Vec3 flip{1};
    flip[axisIndex] = -1;
    Parts mirrored = parts;
    Transform(mirrored, glm::scale(Mat4(1), flip));
    // Left and right lie along x, so a reflection in y or z keeps the bones.
    if (axisIndex == 0)
        for (ModelPart& part : mirrored)
            std::ranges::for_each(part.style.bone, SwapSides);
    Append(parts, std::move(mirrored));
}

// The order matters, as each step works on the outcome of those before it: a row of 3 with a
// mirror of "xz" turns one part into 12.
void Arrange(Parts& parts, Fields& fields) {
    Pose pose;
    fields("scale", pose.scale);
    fields("rot", pose.rotation);
    fields("at", pose.position);
    // Surface::Transform inverts the matrix for its normals, and a flattened axis would leave it
    // without an inverse.
    if (pose.scale.x * pose.scale.y * pose.scale.z == 0)
        fields.Fail("a scale cannot be 0");
    Transform(parts, pose.Matrix());
    // Sets the lowest vertex at the given height: with the bottom at -0.5 and a height of 2,
    // everything moves up by 2.5.
    if (const Node* on = fields.Take("on")) {
        float lowest = Infinity;
        for (const ModelPart& part : parts)
            for (const Vec3& position : part.surface.positions)
                lowest = std::min(lowest, position.y);
        Transform(parts, Pose{on->As<Vec3>() - axis::Up * lowest}.Matrix());
    }
    // Each row copies the outcome of the one before, so rows of 3 and 2 make a grid of 6.
    if (const Node* repeat = fields.Take("repeat"))
        for (const Node& row : IsListOfLists(*repeat) ? repeat->Items() : std::vector{*repeat})
            Repeat(parts, row);
    if (const Node* radial = fields.Take("radial"))
        RepeatRadially(parts, *radial);
    if (const Node* copies = fields.Take("copies"))
        PlaceCopies(parts, *copies);
    if (const Node* mirror = fields.Take("mirror"))
        for (const char letter : mirror->AsText())
            Mirror(parts, AxisIndex(letter, *mirror));
}

ModelPart ReadBasicShape(Fields& fields, const PartStyle& style) {
    std::optional<Vec3> from, to;
    fields("from", from);
    fields("to", to);
    if (from.has_value() != to.has_value())
        fields.Fail("\"from\" and \"to\" go together");
    const auto solid = ReadSolid(fields, from ? std::optional(glm::distance(*from, *to)) : std::nullopt);
    if (!solid)
        fields.Fail("this names no shape, group or model");

    const Bounds bounds = solid->GetBounds();
    ModelPart part{solid->Triangulate(style.smooth), {}, style, glm::scale(Mat4(1), bounds.Size())};
    if (solid->inside)
        part.block = Block{solid->inside->Center(), glm::mat3(glm::scale(Mat4(1), solid->inside->Size() / 2.0f))};
    // Measured before the part is placed, so that bottom and top stay with the shape however it is
    // turned. A flat shape gets 0 throughout.
    for (const Vec3& position : part.surface.positions)
        part.heights.push_back((position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f));
    if (from) {
        // Pitch and yaw alone, so that a beam keeps a level side.
        const Vec3 span = *to - *from;
        const float level = glm::length(Horizontal(span));
        const float yaw = level > 1e-5f ? glm::degrees(std::atan2(span.x, span.z)) : 0;
        // Measured from straight up: 0 for a rising span, 90 for a level one, 180 for one that
        // falls.
        const float pitch = glm::degrees(std::atan2(level, span.y));
        // A span steeper than 45 degrees is first turned back about its own length by the yaw, so
        // that a nearly upright post does not swing its sides round with its lean.
        const Quat turn = Euler(pitch, yaw, 0) * Euler(0, level < std::abs(span.y) ? -yaw : 0, 0);
        part.Transform(Pose{(*from + *to) / 2.0f, turn}.Matrix());
    }
    return part;
}

/// `slots` holds the colours that an including model has chosen, which hold over the model's own.
Parts ReadModel(const Node& model, ColorSlots slots, Context context) {
    if (++context.depth > DeepestInclusion)
        model.Fail("this model includes itself");
    Fields fields(model);
    // emplace leaves an existing slot alone, which is how the including model's choice wins. A
    // colour may name a slot filled before it.
    if (const Node* colors = fields.Take("colors"))
        for (const auto& [name, color] : colors->Members())
            slots.emplace(name, ReadColor(color, slots));
    context.slots = &slots;
    ReadStyle(fields, context);
    const Node* shapes = fields.Take("shapes");
    if (!shapes)
        fields.Fail("a model needs \"shapes\"");
    Parts parts;
    if (shapes->IsList())
        parts = ReadShapes(*shapes, context);
    else
        for (const auto& [name, group] : shapes->Members())
            Append(parts, ReadShapes(group, context));
    Arrange(parts, fields);
    fields.RejectUnknown();
    return parts;
}

// The chosen colours are looked up in the including model's slots, since the included model sees
// only its own.
Parts ReadIncluded(const Node& path, Fields& fields, const Context& context) {
    ColorSlots chosen;
    if (const Node* colors = fields.Take("colors"))
        for (const auto& [name, color] : colors->Members())
            chosen.emplace(name, ReadColor(color, *context.slots));
    path.GetContent().Require(path, Model::Kind);
    return ReadModel(path.GetContent().Open(path.AsText(), Model::Kind), std::move(chosen), context);
}

/// A shape or a list of them.
Parts ReadShapes(const Node& node, const Context& context) {
    Parts parts;
    if (node.IsList()) {
        for (const Node& item : node.Items())
            Append(parts, ReadShapes(item, context));
        return parts;
    }
    Fields fields(node);
    Context inner = context;
    ReadStyle(fields, inner);
    if (const Node* group = fields.Take("group"))
        parts = ReadShapes(*group, inner);
    else if (const Node* model = fields.Take("model"))
        parts = ReadIncluded(*model, fields, inner);
    else
        parts.push_back(ReadBasicShape(fields, inner.style));
    Arrange(parts, fields);
    fields.RejectUnknown();
    return parts;
}

} // namespace

void ModelPart::Transform(const Mat4& transform) {
    surface.Transform(transform);
    // The 3x3 part alone, so that moving a part leaves its lengths as they were.
    extents = glm::mat3(transform) * extents;
    if (block)
        block = block->Transformed(transform);
}

// The geometric mean of the two longest sides: a beam of 4 by 0.25 by 0.1 counts as 1, the root of
// 4 * 0.25.
float ModelPart::ApparentSize() const {
    std::array lengths{glm::length(extents[0]), glm::length(extents[1]), glm::length(extents[2])};
    std::ranges::sort(lengths);
    return std::sqrt(lengths[1] * lengths[2]);
}

std::vector<ModelPart> ReadParts(const Node& model) {
    return ReadModel(model, {}, {});
}

} // namespace engine
