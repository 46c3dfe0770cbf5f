#include "engine/render/draw/MeshPainter.h"

#include "engine/render/Environment.h"
#include "engine/render/Rendering.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_access.hpp>

#include <cstring>

namespace engine {
namespace {

// Light is worked out for each vertex; a pixel only looks up its shadow and adds the haze. The light of merged scenery
// is worked out once, by `SceneryLight`, and comes in the attributes of the normal and the colour, scaled down. A
// figure comes posed by its bones, in the world (`Pose`), so that no vertex of it picks its bones from an array.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec3 tintPurityFlatGlow;
uniform mat4 viewProjection, toShadowMap;
uniform vec3 towardsSun, sunColor, skyLight, groundLight;
uniform vec2 stripes;
#if LIT
out vec4 shaded;
out vec3 sunlit;
#endif
#if SHADOWED
out vec3 shadowPoint;
#endif
#if STRIPED
out float stripe;
#endif
invariant gl_Position;

void main() {
#if !SCENERY
    mat4x3 toWorld = transpose(placement);
#endif
#if SCENERY
    // Merged scenery stands where its mesh has it, so none of its copy's attributes are read.
    vec3 world = position;
#else
    vec3 world = toWorld * vec4(position, 1.0);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
#if LIT && SCENERY
    shaded = vec4(normalAndGlow.rgb / SCENERY_LIGHT_SHARE, normalAndGlow.a);
    sunlit = color.rgb / SCENERY_LIGHT_SHARE;
#elif LIT
    vec3 squaredScale = vec3(dot(toWorld[0], toWorld[0]), dot(toWorld[1], toWorld[1]), dot(toWorld[2], toWorld[2]));
    vec3 normal = normalize(mat3(toWorld) * (normalAndGlow.xyz / max(squaredScale, 1e-10)));
    vec4 own = mix(color, vec4(1.0), tintPurityFlatGlow.y);
    float brightness = 0.65 + 0.35 * dot(own.rgb, vec3(0.3, 0.5, 0.2));
    vec3 albedo = mix(own.rgb, vec3(brightness), tintPurityFlatGlow.x) * tint.rgb;
    float glow = max(normalAndGlow.w, tintPurityFlatGlow.z);
    float facing = dot(normal, towardsSun);
    // The slant keeps the walls that are in the shade apart from each other.
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.05 * facing + 0.045 * abs(normal.z));
    shaded = vec4(albedo * mix(ambient, vec3(1.0), glow), own.a * tint.a);
    facing = max(facing, 0.0);
    sunlit = albedo * sunColor * facing * (1.4 - 0.4 * facing) * (1.0 - glow);
#endif
#if SHADOWED
    shadowPoint = (toShadowMap * vec4(world, 1.0)).xyz;
#endif
#if STRIPED
    // The underside runs the other way, as on a track.
    stripe = (normalAndGlow.y < 0.0 ? -position.z : position.z) * stripes.x - stripes.y;
#endif
})";

constexpr std::string_view FragmentShader = R"(
#if LIT
in vec4 shaded;
in vec3 sunlit;
uniform vec3 fogColor;
uniform vec2 fogRamp;
out vec4 result;
#endif
#if SHADOWED
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowRamp;
#endif
#if STRIPED
in float stripe;
#endif

void main() {
#if LIT
    float depth = 1.0 / gl_FragCoord.w;
    float sun = 1.0;
#if SHADOWED
    vec2 fromMiddle = abs(shadowPoint.xy - 0.5);
    float fade = max(depth * shadowRamp.x + shadowRamp.y, max(fromMiddle.x, fromMiddle.y) * 25.0 - 11.5);
    const vec3 blur = vec3(0.00022, 0.00022, 0.0); // Just under half a texel.
    sun = (texture(shadowMap, shadowPoint + blur) + texture(shadowMap, shadowPoint - blur)) * 0.5;
    sun = max(sun, min(fade, 1.0));
#endif
    vec3 lit = shaded.rgb + sunlit * sun;
#if STRIPED
    lit *= fract(stripe) < 0.4 ? 0.55 : 1.15;
#endif
    result = vec4(mix(lit, fogColor, clamp(depth * fogRamp.x + fogRamp.y, 0.0, 1.0)), 1.0) * shaded.a;
#endif
})";

constexpr GLuint FirstInstanceAttribute = 4, InstanceAttributeCount = 5;
/// A software renderer shades only what has been flushed to it, while the next draws are still being set up here; a
/// frame sent in parts has its pixels shaded alongside, where sent whole it would be shaded only after its last draw.
constexpr int DrawCallsPerFlush = 16;
constexpr float ShadowFadeStart = 0.8f;
/// How far past the shadows' reach a draw must lie for them to be left unread, so that rounding can never tell.
constexpr float ShadowReachSlack = 1.01f;
/// The light of scenery is kept at this share of its value in attributes that end at 1, so that light up to twice as
/// bright as white still fits.
constexpr float SceneryLightShare = 0.5f;

struct Vertex {
    Vec3 position;
    glm::i8vec4 normalAndGlow;
    glm::u8vec4 color;
};

using Instance = std::array<Vec4, InstanceAttributeCount>;

Vertex Pack(const Mesh& mesh, std::size_t index) {
    return {mesh.positions[index], glm::round(Vec4(mesh.normals[index], Clamp01(mesh.glows[index])) * 127.0f),
            glm::clamp(mesh.colors[index].AsVec4(), 0.0f, 1.0f) * 255.0f + 0.5f};
}

/// What the vertex shader reads of the attributes that it is given normalised.
Vec4 Unpacked(glm::i8vec4 value) {
    return glm::max(Vec4(value) / 127.0f, -1.0f);
}

Vec4 Unpacked(glm::u8vec4 value) {
    return Vec4(value) / 255.0f;
}

/// For an attribute of type GL_UNSIGNED_INT_2_10_10_10_REV.
std::uint32_t Packed2101010(Vec4 value) {
    const glm::uvec4 steps = glm::round(glm::clamp(value, 0.0f, 1.0f) * Vec4(1023, 1023, 1023, 3));
    return steps.x | steps.y << 10 | steps.z << 20 | steps.w << 30;
}

/// The vertex shader's light for a vertex of merged scenery: it stands where its mesh puts it, in the plain material
/// (white, neither flat nor glowing), so the light depends on the vertex and the atmosphere alone. The sums are the
/// shader's, from the attributes as it reads them.
std::pair<Vec4, Vec3> SceneryLight(const Vertex& vertex, const Atmosphere& air) {
    const Vec4 normalAndGlow = Unpacked(vertex.normalAndGlow);
    const Vec4 own = Unpacked(vertex.color);
    const Vec3 normal = glm::normalize(Vec3(normalAndGlow));
    const Vec3 albedo(own);
    const float glow = normalAndGlow.w;
    float facing = glm::dot(normal, air.TowardsSun());
    const Vec3 ambient = glm::mix(Vec3(air.groundLight.AsVec4()), Vec3(air.skyLight.AsVec4()), normal.y * 0.5f + 0.5f) *
                         (1.0f + 0.05f * facing + 0.045f * std::abs(normal.z));
    const Vec4 shaded(albedo * glm::mix(ambient, Vec3(1), glow), own.a);
    facing = std::max(facing, 0.0f);
    return {shaded, albedo * Vec3(air.sunColor.AsVec4()) * facing * (1.4f - 0.4f * facing) * (1.0f - glow)};
}

/// What the light of scenery is worked out from.
auto LightKey(const Atmosphere& air) {
    return std::array{air.TowardsSun(), Vec3(air.sunColor.AsVec4()), Vec3(air.skyLight.AsVec4()),
                      Vec3(air.groundLight.AsVec4())};
}

Instance InstanceOf(const MeshDraw& draw) {
    const Mat4 rows = draw.skin.empty() ? glm::transpose(draw.transform) : Mat4(1);
    const Material& material = *draw.material;
    const auto [least, most] = std::minmax({material.baseColor.r, material.baseColor.g, material.baseColor.b});
    const float purity = Clamp01((most - least) * 1.5f);
    return {rows[0], rows[1], rows[2], material.baseColor.AsVec4(), Vec4(purity, material.flat, material.glow, 0)};
}

/// Draws with equal keys can be one call.
auto InstancingKey(const MeshDraw& draw) {
    return std::tuple(draw.mesh->get(), draw.range.firstIndex, draw.range.indexCount, draw.mirrored, draw.skin.data(),
                      draw.runs.data(), draw.material->stripes, draw.material->speed);
}

/// The factor and offset that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) {
    return Vec2(1, -from) / (to - from);
}

/// Whether some of a run may come within the shadows' reach. Beyond it they have faded away, and a run drawn without
/// reading them looks just the same.
bool InShadows(std::span<const MeshDraw> run, const MeshPass& pass) {
    if (!pass.toShadowMap)
        return false;
    // The shadows fade by the clip space's w, which is least at a corner of a box.
    const Vec4 depth = glm::row(pass.viewProjection, 3);
    return std::ranges::any_of(run, [&](const MeshDraw& draw) {
        const Vec3 centre = draw.bounds.Center(), half = draw.bounds.Size() / 2.0f;
        return draw.bounds.IsEmpty() ||
               glm::dot(Vec3(depth), centre) + depth.w - glm::dot(glm::abs(Vec3(depth)), half) <
                   pass.shadowReach * ShadowReachSlack;
    });
}

void SetUniforms(const gl::Program& program, const MeshPass& pass, bool shadowed) {
    program.Set("viewProjection", pass.viewProjection);
    if (const Atmosphere* air = pass.atmosphere) {
        program.Set("towardsSun", air->TowardsSun());
        program.Set("sunColor", Vec3(air->sunColor.AsVec4()));
        program.Set("skyLight", Vec3(air->skyLight.AsVec4()));
        program.Set("groundLight", Vec3(air->groundLight.AsVec4()));
        program.Set("fogColor", Vec3(air->horizon.AsVec4()));
        program.Set("fogRamp", pass.fog ? Ramp(air->fog.x, air->fog.y) : Vec2(0));
    }
    if (shadowed) {
        program.Set("toShadowMap", *pass.toShadowMap);
        program.Set("shadowMap", MeshPass::ShadowUnit);
        program.Set("shadowRamp", Ramp(pass.shadowReach * ShadowFadeStart, pass.shadowReach));
    }
}

/// A vertex of a figure before its bones move it: as it would be drawn standing, with its bones and the share of the
/// second in steps of a byte.
struct FigureVertex {
    Vertex vertex;
    std::array<std::uint8_t, 2> bones;
    std::uint8_t share;
};

std::vector<FigureVertex> FigureOf(const Mesh& mesh) {
    std::vector<FigureVertex> figure(mesh.positions.size());
    for (std::size_t index = 0; index < figure.size(); ++index) {
        const BoneWeight weight = mesh.boneWeights.empty() ? BoneWeight{} : mesh.boneWeights[index];
        const auto share = static_cast<std::uint8_t>(
            weight.bones[0] == weight.bones[1] ? 0 : std::lrint(Clamp01(weight.secondShare) * 255));
        figure[index] = {Pack(mesh, index), weight.bones, share};
    }
    return figure;
}

void SetInstanceDivisors() {
    for (GLuint index = 0; index < InstanceAttributeCount; ++index)
        glVertexAttribDivisor(FirstInstanceAttribute + index, 1);
}

} // namespace

/// A vertex of a figure as its bones have put it, in the world.
struct MeshPainter::PosedVertex {
    Vec3 position;
    /// Scaled as the vertex shader divides it back, so that it comes out whole.
    Vec4 normalAndGlow;
    glm::u8vec4 color;
};

struct MeshPainter::Buffers {
    std::weak_ptr<const Mesh> mesh;
    gl::VertexArray layout;
    /// Empty for a mesh that is only drawn posed.
    gl::Buffer vertices;
    bool packed = false;
    /// For a mesh drawn posed, what it is posed from.
    std::vector<FigureVertex> figure;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    /// For scenery lit once: the atmosphere that its light was worked out for.
    std::optional<decltype(LightKey(Atmosphere()))> light;
};

MeshPainter::MeshPainter(DrawCounters& counters) : _counters(counters) {
    _posedLayout.Bind();
    SetInstanceDivisors();
    glBindVertexArray(0);
}

MeshPainter::~MeshPainter() = default;

void MeshPainter::SortForInstancing(std::vector<MeshDraw>& draws) {
    // What is large lies under and behind the rest, so it goes later and is shaded only where it shows.
    // Runs are ordered by their first member, never by address, so that a picture repeats exactly.
    std::vector<std::tuple<int, float, std::size_t>> order;
    for (std::size_t index = 0; index < draws.size(); ++index)
        order.emplace_back(0, draws[index].distance + draws[index].radius, index);
    std::ranges::sort(order);
    std::map<decltype(InstancingKey(draws[0])), int> runs;
    for (auto& [run, distance, index] : order)
        run = runs.try_emplace(InstancingKey(draws[index]), static_cast<int>(runs.size())).first->second;
    std::ranges::sort(order);
    std::vector<MeshDraw> sorted;
    sorted.reserve(draws.size());
    for (const auto& [run, distance, index] : order)
        sorted.push_back(draws[index]);
    draws = std::move(sorted);
}

void MeshPainter::Draw(std::span<const MeshDraw> draws, const MeshPass& pass) {
    std::vector<Instance> instances(draws.size());
    std::ranges::transform(draws, instances.begin(), InstanceOf);
    _instances.Upload(instances);
    // Meshes of which only some pieces show draw them from one list for the pass, each draw from its own part.
    std::vector<std::size_t> gatheredAt(draws.size() + 1);
    _gathered.clear();
    for (std::size_t index = 0; index < draws.size(); ++index) {
        for (const SubMesh& run : draws[index].runs) {
            const std::uint32_t* first = (*draws[index].mesh)->indices.data() + run.firstIndex;
            _gathered.insert(_gathered.end(), first, first + run.indexCount);
        }
        gatheredAt[index + 1] = _gathered.size();
    }
    if (!_gathered.empty()) {
        // A vertex array takes up the index buffer that is bound while it is.
        glBindVertexArray(0);
        _gatheredIndices.Upload(_gathered);
    }

    const gl::Program* current = nullptr;
    for (std::size_t first = 0, end = 0; first < draws.size(); first = end) {
        const MeshDraw& draw = draws[first];
        for (++end; end < draws.size() && InstancingKey(draws[end]) == InstancingKey(draw);)
            ++end;
        const bool shadowed = InShadows({draws.begin() + first, draws.begin() + end}, pass);
        if (const gl::Program& program = ProgramFor(draw, pass, shadowed);
            &program != std::exchange(current, &program)) {
            program.Use();
            SetUniforms(program, pass, shadowed);
        }
        if (const Material& material = *draw.material; material.stripes > 0)
            current->Set("stripes", Vec2(material.stripes, glm::fract(pass.time * material.speed * material.stripes)));

        const Buffers& buffers = BuffersOf(draw, pass);
        if (draw.skin.empty()) {
            buffers.layout.Bind();
        } else {
            _posedLayout.Bind();
            _posedVertices.Bind();
            const std::size_t start = _posedAt.at(draw.skin.data()) * sizeof(PosedVertex);
            gl::SetAttribute(0, 3, GL_FLOAT, sizeof(PosedVertex), start + offsetof(PosedVertex, position));
            gl::SetAttribute(1, 4, GL_FLOAT, sizeof(PosedVertex), start + offsetof(PosedVertex, normalAndGlow));
            gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PosedVertex), start + offsetof(PosedVertex, color));
        }
        // Each draw binds its indices, which the bound vertex array keeps.
        SubMesh drawn = draw.range;
        if (draw.runs.empty()) {
            buffers.indices.Bind();
        } else {
            _gatheredIndices.Bind();
            drawn = {static_cast<int>(gatheredAt[first]), static_cast<int>(gatheredAt[first + 1] - gatheredAt[first])};
        }
        _instances.Bind();
        for (GLuint index = 0; index < InstanceAttributeCount; ++index)
            gl::SetAttribute(FirstInstanceAttribute + index, 4, GL_FLOAT, sizeof(Instance),
                             first * sizeof(Instance) + index * sizeof(Vec4));
        // The projection is left-handed, which turns the winding round.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        const int copies = static_cast<int>(end - first);
        glDrawElementsInstanced(GL_TRIANGLES, drawn.indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(drawn.firstIndex * sizeof(std::uint32_t)), copies);
        _counters.triangles += drawn.indexCount / 3 * copies;
        ++_counters.drawCalls;
        if (++_callsSinceFlush == DrawCallsPerFlush) {
            glFlush();
            _callsSinceFlush = 0;
        }
    }
    glBindVertexArray(0);
}

void MeshPainter::Pose(const Buffers& buffers, std::span<const Mat4> skin, std::vector<PosedVertex>& into) {
    // How the vertex shader placed and turned a vertex, for the matrix that it had mixed from the bones.
    struct Turn {
        explicit Turn(const Mat4& toWorld) : place(toWorld) {
            const glm::mat3 turn(toWorld);
            for (int column = 0; column < 3; ++column)
                normals[column] = turn[column] / std::max(glm::dot(turn[column], turn[column]), 1e-10f);
        }

        glm::mat4x3 place;
        /// Each column scaled back as often as it stretches the normal.
        glm::mat3 normals;
    };
    std::vector<Turn> bones;
    bones.reserve(skin.size());
    for (const Mat4& bone : skin)
        bones.emplace_back(bone);
    std::optional<Turn> mixed;
    for (const auto& [vertex, bone, steps] : buffers.figure) {
        // Most vertices follow one bone alone, whose turn is worked out once.
        const float share = steps / 255.0f;
        const Turn& turn =
            steps == 0 ? bones[bone[0]] : mixed.emplace(skin[bone[0]] * (1 - share) + skin[bone[1]] * share);
        const Vec4 normalAndGlow = Unpacked(vertex.normalAndGlow);
        into.push_back({turn.place * Vec4(vertex.position, 1),
                        Vec4(turn.normals * Vec3(normalAndGlow), normalAndGlow.w), vertex.color});
    }
}

void MeshPainter::StartPicture(const DrawList& list) {
    std::erase_if(_buffers, [](const auto& entry) { return entry.second->mesh.expired(); });
    _posed.clear();
    _posedAt.clear();
    // Every figure of the picture is posed at once, so that its passes share one upload.
    for (const std::vector<MeshDraw>* draws : {&list.shadowCasters, &list.opaque, &list.transparent})
        for (const MeshDraw& draw : *draws)
            if (!draw.skin.empty() && _posedAt.try_emplace(draw.skin.data(), _posed.size()).second)
                Pose(BuffersOf(draw, {}), draw.skin, _posed);
    if (!_posed.empty())
        _posedVertices.Upload(_posed);
}

const MeshPainter::Buffers& MeshPainter::BuffersOf(const MeshDraw& draw, const MeshPass& pass) {
    const Asset<Mesh>& mesh = *draw.mesh;
    std::unique_ptr<Buffers>& buffers = _buffers[mesh.get()];
    if (!buffers || buffers->mesh.expired()) {
        buffers = std::make_unique<Buffers>();
        buffers->mesh = mesh;
        buffers->layout.Bind();
        buffers->indices.Upload(mesh->indices, GL_STATIC_DRAW);
        SetInstanceDivisors();
    }
    // A figure's vertices are posed for each picture, so only its indices are kept, and what they are posed from.
    if (!draw.skin.empty()) {
        if (buffers->figure.empty())
            buffers->figure = FigureOf(*mesh);
        return *buffers;
    }
    // A pass without light reads only the positions, which every layout has.
    const bool relight =
        draw.scenery && pass.atmosphere && (!buffers->packed || buffers->light != LightKey(*pass.atmosphere));
    if (buffers->packed && !relight)
        return *buffers;
    std::vector<Vertex> vertices(mesh->positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index)
        vertices[index] = Pack(*mesh, index);
    GLenum normalType = GL_BYTE, colorType = GL_UNSIGNED_BYTE;
    if (relight) {
        buffers->light = LightKey(*pass.atmosphere);
        for (Vertex& vertex : vertices) {
            const auto [shaded, sunlit] = SceneryLight(vertex, *pass.atmosphere);
            const std::uint32_t light[] = {Packed2101010(Vec4(Vec3(shaded) * SceneryLightShare, shaded.a)),
                                           Packed2101010(Vec4(sunlit * SceneryLightShare, 0))};
            static_assert(offsetof(Vertex, color) == offsetof(Vertex, normalAndGlow) + sizeof(std::uint32_t));
            std::memcpy(static_cast<void*>(&vertex.normalAndGlow), light, sizeof(light));
        }
        normalType = colorType = GL_UNSIGNED_INT_2_10_10_10_REV;
    }
    buffers->layout.Bind();
    if (buffers->packed)
        buffers->vertices.Overwrite(vertices);
    else
        buffers->vertices.Upload(vertices, GL_STATIC_DRAW);
    buffers->packed = true;
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, normalType, sizeof(Vertex), offsetof(Vertex, normalAndGlow));
    gl::SetAttribute(2, 4, colorType, sizeof(Vertex), offsetof(Vertex, color));
    return *buffers;
}

const gl::Program& MeshPainter::ProgramFor(const MeshDraw& draw, const MeshPass& pass, bool shadowed) {
    const bool lit = pass.atmosphere;
    const bool striped = lit && draw.material->stripes > 0, scenery = lit && draw.scenery;
    const unsigned key = lit | shadowed << 1 | striped << 2 | scenery << 3;
    if (const auto known = _programs.find(key); known != _programs.end())
        return known->second;
    const std::string switches =
        fmt::format("#define LIT {:d}\n#define SHADOWED {:d}\n#define STRIPED {:d}\n#define SCENERY {:d}\n"
                    "#define SCENERY_LIGHT_SHARE {:.6f}",
                    lit, shadowed, striped, scenery, SceneryLightShare);
    return _programs.try_emplace(key, VertexShader, FragmentShader, switches).first->second;
}

} // namespace engine
