/*
 * Builds one basic shape from a record. ReadSolid takes the first kind in its table that the
 * record names and calls the builder, which reads its own options and, for most kinds, lays out
 * rings of corners for Solid::Skinned to join. Every solid then goes through the same steps: the
 * built axis is swapped with the wanted one, Distort works along y and Orient turns the faces
 * outwards. Builders need not care about winding, but Orient must stay last, since swapping two
 * axes mirrors the solid.
 */
#include "engine/render/model/Shapes.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int MostSides = 96;
constexpr int AxisY = 1, AxisZ = 2;

using Outline = std::vector<Vec2>;

/// The record of one shape, with the value of the member that names its kind.
struct ShapeRecord {
    Fields& fields;
    const Node& value;
    std::optional<float> length;

    template <class T>
    T Option(std::string_view name, T fallback) const {
        fields(name, fallback);
        return fallback;
    }
    int Sides(int fallback) const { return std::clamp(Option("sides", fallback), 3, MostSides); }
    float Bevel(float most) const { return std::min(Option("bevel", 0.0f), most); }
    Vec2 RadiusAndHeight() const {
        const Vec2 size = value.As<Vec2>();
        return {size.x, length.value_or(size.y)};
    }
    template <class T>
    std::vector<T> List(std::size_t least) const {
        const auto list = value.As<std::vector<T>>();
        if (list.size() < least)
            value.Fail(fmt::format("at least {} entries are needed", least));
        return list;
    }
};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Turned so that a flat side lies at the bottom, and four sides make an upright square.
Outline Circle(float radius, int sides) {
    Outline circle;
    // Four sides put the corners at -45, 45, 135 and 225 degrees.
    for (int side = 0; side < sides; ++side)
        circle.push_back(OnCircle((2 * side + 1) * Pi / sides - Pi / 2) * radius);
    return circle;
}

Polygon AtDepth(const Outline& outline, float z) {
    Polygon ring;
    for (const Vec2& point : outline)
        ring.emplace_back(point, z);
    return ring;
}

// Moves every edge inwards by `distance`, whichever way round the outline runs.
Outline Inset(const Outline& outline, float distance) {
    const std::size_t count = outline.size();
    // Twice the signed area. Its sign alone is used: positive for an anticlockwise outline, whose
    // inside is to the left of each edge.
    float area = 0;
    for (std::size_t index = 0; index < count; ++index)
        area += outline[index].x * outline[(index + 1) % count].y - outline[index].y * outline[(index + 1) % count].x;
    Outline inset;
    for (std::size_t index = 0; index < count; ++index) {
        // The left normals of both edges, added and divided by 1 + the cosine of the turn, move
        // both edges by the same distance: at 0.1 the corner (1, 0) of a unit square goes to (0.9,
        // 0.1).
        const Vec2 in = Normalized(outline[index] - outline[(index + count - 1) % count]);
        const Vec2 out = Normalized(outline[(index + 1) % count] - outline[index]);
        // The floor keeps the mitre of a sharp corner short.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
        inset.push_back(outline[index] + mitre * std::copysign(distance, area));
    }
    return inset;
}

/// A cross-section of a loft: a trapezium at some z.
struct Section {
    float z = 0, width = 0, bottom = 0, top = 0, topWidth = 0;

    void Read(const Node& node) {
        const auto numbers = node.As<std::vector<float>>();
        if (numbers.size() != 4 && numbers.size() != 5)
            node.Fail("a section is [z, width, bottom, top] or [z, width, bottom, top, topWidth]");
        *this = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[numbers.size() == 5 ? 4 : 1]};
    }

    /// Eight corners. The ring that closes a bevelled end keeps only the inner rectangle.
    Polygon Ring(float bevel, bool closing = false) const {
        // At most half of each side, so that opposite cuts cannot cross. A section without height
        // or top width gets no bevel.
        const float cut = std::min({bevel, width / 2, topWidth / 2, std::abs(top - bottom) / 2});
        // When closing, the eight corners coincide in pairs rather than becoming four, because
        // Skinned needs as many in every ring. Triangulate drops the repeats.
        const float in = closing ? cut : 0, low = width / 2, high = topWidth / 2;
        return AtDepth({{low - cut, bottom + in},
                        {low - in, bottom + cut},
                        {high - in, top - cut},
                        {high - cut, top - in},
                        {cut - high, top - in},
                        {in - high, top - cut},
                        {in - low, bottom + cut},
                        {cut - low, bottom + in}},
                       z);
    }
};

Solid Lofted(std::vector<Section> sections, float bevel) {
    // Made before the ends are pulled in, so that they stay at the outer z: a box from -1 to 1
    // with a bevel of 0.2 has rings at -1, -0.8, 0.8 and 1.
    const Polygon first = sections.front().Ring(bevel, true), last = sections.back().Ring(bevel, true);
    const auto pullIn = [&](Section& end, float neighbour) {
        // At most half way to the neighbour, so that two pulled ends may meet but not pass each
        // other.
        end.z = MoveTowards(end.z, neighbour, std::min(bevel, std::abs(end.z - neighbour) / 2));
    };
    // Read before anything moves: with two sections this is the front one, which the next line
    // pulls in.
    const float beforeLast = sections[sections.size() - 2].z;
    pullIn(sections.front(), sections[1].z);
    pullIn(sections.back(), beforeLast);
    std::vector<Polygon> rings{first};
    for (const Section& section : sections)
        rings.push_back(section.Ring(bevel));
    rings.push_back(last);
    return Solid::Skinned(rings);
}

/// Turns (radius, y) points about the y axis.
Solid Turned(const Outline& profile, int sides) {
    std::vector<Polygon> rings;
    // A radius of 0 puts a whole ring on one point; Triangulate drops the empty faces and repeated
    // corners that this makes.
    for (const Vec2& point : profile) {
        Polygon& ring = rings.emplace_back();
        for (const Vec2& around : Circle(point.x, sides))
            ring.emplace_back(around.x, point.y, around.y);
    }
    // A profile that ends where it began, as round a cylinder's hole, has no ends to cap.
    return Solid::Skinned(rings, profile.front() != profile.back());
}

void AppendArc(Outline& profile, float radius, float y, float fromRadians, float toRadians, int steps) {
    for (int step = 0; step <= steps; ++step)
        profile.push_back(Vec2(0, y) + OnCircle(fromRadians + (toRadians - fromRadians) * step / steps) * radius);
}

Solid Box(const ShapeRecord& shape) {
    Vec3 size = shape.value.As<Vec3>();
    size.y = shape.length.value_or(size.y);
    const auto end = [&](float z) { return Section{z, size.x, -size.y / 2, size.y / 2, size.x}; };
    const float bevel = shape.Bevel(std::min({size.x, size.y, size.z}) / 2);
    Solid box = Lofted({end(-size.z / 2), end(size.z / 2)}, bevel);
    // A bevel cuts each edge no deeper than the box shrunk by it.
    const Vec3 half = glm::abs(size) / 2.0f - std::max(bevel, 0.0f);
    // A block needs some thickness left on each axis: 1 by 1 by 0.4 has half sizes (0.4, 0.4, 0.1)
    // at a bevel of 0.1, and no block at 0.2.
    if (glm::all(glm::greaterThan(half, Vec3(0))))
        box.inside = Bounds{-half, half};
    return box;
}

// The section at -z has no height, so the wedge rises from an edge there to its full height at +z.
Solid Wedge(const ShapeRecord& shape) {
    const Vec3 size = shape.value.As<Vec3>(), half = size / 2.0f;
    return Lofted({{-half.z, size.x, -half.y, -half.y, size.x}, {half.z, size.x, -half.y, half.y, size.x}}, 0);
}

Solid Loft(const ShapeRecord& shape) {
    return Lofted(shape.List<Section>(2), shape.Bevel(Infinity));
}

Solid Cylinder(const ShapeRecord& shape) {
    const Vec2 size = shape.RadiusAndHeight();
    const float radius = size.x, top = shape.Option("top", radius), half = size.y / 2;
    const float bevel = shape.Bevel(std::min({radius, top, half})), hole = shape.Option("hole", 0.0f);
    // Up the outside from bottom to top: radius 1, height 2 and bevel 0.1 give (0.9, -1), (1,
    // -0.9), (1, 0.9) and (0.9, 1).
    Outline profile{{radius - bevel, -half}, {radius, bevel - half}, {top, half - bevel}, {top - bevel, half}};
    // Goes on down the hole and back to the first point, which tells Turned to add no caps.
    if (hole > 0)
        profile.insert(profile.end(), {{hole, half}, {hole, -half}, profile.front()});
    return Turned(profile, shape.Sides(10));
}

Solid Cone(const ShapeRecord& shape) {
    const Vec2 size = shape.RadiusAndHeight();
    return Turned({{size.x, -size.y / 2}, {0, size.y / 2}}, shape.Sides(10));
}

// Builds a shape of radius 1 and stretches it by the three radii. Eight sides give a sphere 8 / 2
// + 1 = 5 steps from pole to pole, and a dome 3 from rim to pole.
Solid Rounded(const ShapeRecord& shape, float fromRadians, int sidesPerStep) {
    const int sides = shape.Sides(8);
    Outline profile;
    AppendArc(profile, 1, 0, fromRadians, Pi / 2, std::max(2, sides / sidesPerStep + 1));
    Solid solid = Turned(profile, sides);
    solid.ForEachCorner([radii = shape.value.As<Vec3>()](Vec3& corner) { corner *= radii; });
    return solid;
}

Solid Sphere(const ShapeRecord& shape) {
    return Rounded(shape, -Pi / 2, 2);
}

Solid Dome(const ShapeRecord& shape) {
    return Rounded(shape, 0, 4);
}

Solid Capsule(const ShapeRecord& shape) {
    const Vec2 size = shape.RadiusAndHeight();
    const int sides = shape.Sides(8), steps = std::max(2, sides / 4);
    // The written height includes the caps: radius 0.5 and height 2 put the arc centres at -0.5
    // and 0.5. Between two points the caps come on top, and the centres lie on the points.
    const float half = shape.length ? size.y / 2 : std::max(size.y / 2 - size.x, 0.0f);
    Outline profile;
    AppendArc(profile, size.x, -half, -Pi / 2, 0, steps);
    AppendArc(profile, shape.Option("top", size.x), half, 0, Pi / 2, steps);
    return Turned(profile, sides);
}

Solid Lathe(const ShapeRecord& shape) {
    return Turned(shape.List<Vec2>(2), shape.Sides(10));
}

Solid Torus(const ShapeRecord& shape) {
    const Vec2 radii = shape.value.As<Vec2>();
    const float arc = shape.Option("arc", 360.0f);
    const int sides = shape.Sides(12);
    std::vector<Polygon> rings;
    // One ring more than there are sides. On a full circle it falls on the first ring and closes
    // the solid; on an arc it is the far end, which gets a cap.
    for (int side = 0; side <= sides; ++side) {
        const Vec2 outwards = OnCircle(glm::radians(arc) * side / sides);
        Polygon& ring = rings.emplace_back();
        for (const Vec2& point : Circle(radii.y, 6))
            ring.emplace_back(outwards.x * (radii.x + point.x), point.y, outwards.y * (radii.x + point.x));
    }
    return Solid::Skinned(rings, arc < 360);
}

Solid Tube(const ShapeRecord& shape) {
    const auto path = shape.List<Vec3>(2);
    const Outline circle = Circle(shape.Option("radius", 0.05f), shape.Sides(6));
    std::vector<Polygon> rings;
    Quat frame = LookRotation(path[1] - path[0]);
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 in = Normalized(path[index] - path[index == 0 ? 0 : index - 1]);
        const Vec3 out = Normalized(path[std::min(index + 1, path.size() - 1)] - path[index]);
        // Turns the previous frame just far enough to face midway between the two segments, so
        // that the rings follow the path without twisting about it.
        frame = FromToRotation(frame * axis::Forward, in + out) * frame;
        Polygon& ring = rings.emplace_back();
        for (const Vec2& point : circle)
            ring.push_back(path[index] + frame * Vec3(point, 0));
    }
    return Solid::Skinned(rings);
}

Solid Extrude(const ShapeRecord& shape) {
    const Outline outline = shape.List<Vec2>(3);
    const float half = shape.Option("depth", 1.0f) / 2, bevel = shape.Bevel(half);
    const Outline inner = Inset(outline, bevel);
    // Depth 1 and bevel 0.1 put the rings at z = -0.5, -0.4, 0.4 and 0.5, the outer two inset.
    return Solid::Skinned(
        {AtDepth(inner, -half), AtDepth(outline, bevel - half), AtDepth(outline, half - bevel), AtDepth(inner, half)});
}

// A single face has no volume to tell its outside by, so Orient goes by the axis that ReadSolid
// passes.
Solid Plane(const ShapeRecord& shape) {
    const Vec2 half = shape.value.As<Vec2>() / 2.0f;
    return {{AtDepth({-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0)}};
}

Solid Disc(const ShapeRecord& shape) {
    return {{AtDepth(Circle(shape.value.AsFloat(), shape.Sides(12)), 0)}};
}

Solid FlatPolygon(const ShapeRecord& shape) {
    return {{AtDepth(shape.List<Vec2>(3), 0)}};
}

struct ShapeKind {
    std::string_view name;
    Solid (*build)(const ShapeRecord&);
    /// The axis it is built along, and the one it lies along unless "axis" says otherwise.
    int builtAxis = AxisY;
    int usualAxis = AxisY;
};

// The flat kinds are built facing z but lie along y by default, so a plane faces up. A record that
// names two kinds is read as the one listed first.
constexpr ShapeKind Kinds[] = {
    {"box", Box},
    {"cylinder", Cylinder},
    {"cone", Cone},
    {"sphere", Sphere},
    {"dome", Dome},
    {"capsule", Capsule},
    {"lathe", Lathe},
    {"torus", Torus},
    {"tube", Tube},
    {"wedge", Wedge, AxisZ, AxisZ},
    {"loft", Loft, AxisZ, AxisZ},
    {"extrude", Extrude, AxisZ, AxisZ},
    {"plane", Plane, AxisZ},
    {"disc", Disc, AxisZ},
    {"polygon", FlatPolygon, AxisZ},
};

/// The same for corners that coincide, so that a roughened solid stays closed.
Vec3 Scatter(Vec3 corner, int seed) {
    // The offset keeps corners on whole millimetres away from the edge of a step: 0.1 and
    // 0.0999999 both fall in 100.
    const glm::ivec3 millimetres(glm::floor(corner * 1000.0f + 0.4321f));
    std::uint64_t key = static_cast<std::uint64_t>(seed);
    for (int index = 0; index < 3; ++index)
        key = Rng(key).Bits() + static_cast<std::uint64_t>(millimetres[index]);
    return Rng(key).InsideUnitSphere();
}

void Distort(Solid& solid, const ShapeRecord& shape) {
    const Vec2 taper = shape.Option("taper", Vec2(1)), shear = shape.Option("shear", Vec2(0));
    const float rough = shape.Option("rough", 0.0f);
    const int seed = shape.Option("seed", 0);
    const Bounds bounds = solid.GetBounds();
    // A block worked out for the straight box might stick out of the distorted one.
    if (taper != Vec2(1) || shear != Vec2(0) || rough != 0)
        solid.inside.reset();
    solid.ForEachCorner([&](Vec3& corner) {
        // 0 at the bottom and 1 at the top: a taper of 0.5 has narrowed the shape to 0.75 half way
        // up.
        const float height = (corner.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f);
        const Vec2 across = Vec2(corner.x, corner.z) * Lerp(Vec2(1), taper, height) + shear * height;
        corner = Vec3(across.x, corner.y, across.y) + (rough > 0 ? Scatter(corner, seed) * rough : Vec3(0));
    });
}

} // namespace

int AxisIndex(char letter, const Node& place) {
    if (letter < 'x' || letter > 'z')
        place.Fail("an axis is \"x\", \"y\" or \"z\"");
    return letter - 'x';
}

std::optional<Solid> ReadSolid(Fields& fields, std::optional<float> length) {
    for (const ShapeKind& kind : Kinds) {
        const Node* value = fields.Take(kind.name);
        if (!value)
            continue;
        const ShapeRecord shape{fields, *value, length};
        Solid solid = kind.build(shape);
        const Node* axis = fields.Take("axis");
        const int along = axis ? AxisIndex(axis->AsText()[0], *axis) : kind.usualAxis;
        solid.ForEachCorner([&](Vec3& corner) { std::swap(corner[kind.builtAxis], corner[along]); });
        if (solid.inside) {
            std::swap(solid.inside->min[kind.builtAxis], solid.inside->min[along]);
            std::swap(solid.inside->max[kind.builtAxis], solid.inside->max[along]);
        }
        // Comes after the swap, so that taper and shear follow the height of the shape as it lies.
        Distort(solid, shape);
        solid.Orient(glm::mat3(1)[along]);
        return solid;
    }
    return std::nullopt;
}

} // namespace engine
