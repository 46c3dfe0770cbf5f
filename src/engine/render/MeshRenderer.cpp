/*
 * Puts models into the draw list, either rigid or bent by bones and blend shapes. Setting a model
 * also sets its materials and, for a skinned one, ties its bones to scene objects by name. From
 * then on the objects' poses give the skin matrices, which either go to the draw list or deform a
 * copy of the mesh in memory. Drawing uses drawn poses; bounds and baking use world poses.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float FullBlendWeight = 100;

// Widens the search one ancestor at a time, so of several figures with the same bone names, each
// finds its own bones before another's.
Object* FindNearest(Object& start, const std::string& name) {
    for (Object* object = &start; object; object = object->Parent())
        if (Object* found = object->Name() == name ? object : object->Find(name))
            return found;
    return nullptr;
}

} // namespace

void MeshRenderer::SetModel(Asset<Model> model) {
    _model = std::move(model);
    SetSharedMaterials(_model ? _model->Materials() : std::vector<Asset<Material>>());
}

bool MeshRenderer::CanBeBatched() const {
    const auto* scenery = GetObject().GetInParents<StaticScenery>();
    // One slot with a tint, glow, stripes or the like keeps the whole renderer out.
    return _model && scenery && scenery->Enabled() && std::ranges::all_of(SharedMaterials(), [](const auto& material) {
               return material->baseColor == Color{} && !material->transparent && !material->flat &&
                      material->glow == 0 && material->stripes == 0;
           });
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_model || _model->GetMesh().bounds.IsEmpty())
        return {};
    return _model->GetMesh().bounds.Transformed(GetObject().WorldPose());
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!_model)
        return;
    const Pose& pose = GetObject().DrawnPose();
    if (const Sighting sighting = list.Sight(_model->GetMesh().bounds, pose, _shadows))
        list.AddMesh(_model->SharedMesh(), pose.Matrix(), sighting, this);
}

void MeshRenderer::AddBlocks(std::vector<Block>& blocks) const {
    if (!_model || _model->GetMesh().blocks.empty())
        return;
    // A ghost or a thing fading away is seen through.
    for (std::size_t slot = 0; slot < _model->GetMesh().subMeshes.size(); ++slot)
        if (const Material& material = DrawnMaterial(slot); material.IsTransparent() || material.flat)
            return;
    const Mat4 place = GetObject().DrawnPose().Matrix();
    for (const Block& block : _model->GetMesh().blocks)
        blocks.push_back(block.Transformed(place));
}

void MeshRenderer::Describe(Fields& fields) {
    if (const Node* model = fields.Take("model")) {
        const auto asset = model->As<Asset<Model>>();
        // SetModel may throw over a missing bone; failing through the node ties the message to
        // this field.
        try {
            SetModel(asset);
        } catch (const ContentError& error) {
            model->Fail(error.what());
        }
    }
    fields("shadows", _shadows);
    // Comes after the model, because SetModel replaces the shared materials and would undo any
    // read before it.
    Renderer::Describe(fields);
}

// The pose at this moment becomes the rest pose, so the bones must stand as the mesh was modelled.
void SkinnedMeshRenderer::SetModel(Asset<Model> model) {
    std::vector<Bone> bones{{GetObject()}};
    const Mat4 toWorld = GetObject().WorldPose().Matrix();
    for (std::size_t index = 1; model && index < model->GetMesh().bones.size(); ++index) {
        const std::string& name = model->GetMesh().bones[index];
        Object* bone = FindNearest(GetObject(), name);
        if (!bone)
            throw ContentError(fmt::format("no object stands for the bone \"{}\"", name));
        // Leads from the mesh's space to the bone's. With the renderer at the origin and a bone at
        // height 1, a vertex at 1.5 lies 0.5 above the bone; raise the bone to 2 and the vertex
        // goes to 2.5.
        bones.push_back({bone, glm::inverse(bone->WorldPose().Matrix()) * toWorld});
    }
    // Nothing is stored until every bone is found, so a throw leaves the former model in working
    // order.
    _bones = std::move(bones);
    _blendWeights.assign(model ? model->GetMesh().blendShapes.size() : 0, 0);
    MeshRenderer::SetModel(std::move(model));
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // An index out of range throws, a negative one included.
    return _blendWeights.at(index);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    _blendWeights.at(index) = weight;
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices(const Pose& (Object::*poseOf)() const) const {
    std::vector<Mat4> skin;
    skin.reserve(_bones.size());
    // A bone whose object is gone follows the renderer's own object, which is always first.
    for (const Bone& bone : _bones)
        skin.push_back(bone.object ? ((*bone.object).*poseOf)().Matrix() * bone.bind : skin.front());
    return skin;
}

void SkinnedMeshRenderer::Deform(const std::vector<Mat4>& skin, const Mat4& fromWorld, Mesh& deformed) const {
    const Mesh& mesh = GetModel()->GetMesh();
    // `fromWorld` picks the space of the result: the object's inverse gives its own space, the
    // identity leaves it in the world.
    std::vector<Mat4> local = skin;
    for (Mat4& matrix : local)
        matrix = fromWorld * matrix;
    deformed = mesh;
    // The result is already posed, so it must not be skinned or blended again.
    deformed.bones.clear();
    deformed.boneWeights.clear();
    deformed.blendShapes.clear();
    deformed.bounds = {};
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        Vec3 position = mesh.positions[vertex];
        // Blend shapes act before the bones, in the mesh's own space. An offset of 0.2 at weight
        // 50 adds 0.1.
        for (std::size_t shape = 0; shape < _blendWeights.size(); ++shape)
            position += mesh.blendShapes[shape].offsets[vertex] * (_blendWeights[shape] / FullBlendWeight);
        const BoneWeight weight = mesh.boneWeights.empty() ? BoneWeight{} : mesh.boneWeights[vertex];
        const Mat4 &first = local[weight.bones[0]], &second = local[weight.bones[1]];
        // A share of 0.25 gives three quarters of the first bone and one quarter of the second. A
        // mesh without weights uses bone 0 for both.
        const Mat4 matrix = &first == &second ? first : first + (second - first) * weight.secondShare;
        deformed.positions[vertex] = matrix * Vec4(position, 1);
        deformed.normals[vertex] = Normalized(glm::mat3(matrix) * mesh.normals[vertex]);
        deformed.bounds.Include(deformed.positions[vertex]);
    }
    for (MeshPiece& piece : deformed.pieces) {
        piece.bounds = {};
        for (int index = piece.firstIndex; index < piece.firstIndex + piece.indexCount; ++index)
            piece.bounds.Include(deformed.positions[deformed.indices[index]]);
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) const {
    if (GetModel())
        Deform(SkinMatrices(&Object::WorldPose), glm::inverse(GetObject().WorldPose().Matrix()), baked);
    else
        baked = {};
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Mesh posed;
    // Poses every vertex on each call, so it costs far more than the bounds of a rigid mesh.
    if (GetModel())
        Deform(SkinMatrices(&Object::WorldPose), Mat4(1), posed);
    return posed.bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    if (!GetModel())
        return;
    const Mesh& mesh = GetModel()->GetMesh();
    // Any active blend shape means deforming here, into a new mesh for each call; the shared
    // pointer lets the list keep it.
    if (std::ranges::any_of(_blendWeights, [](float weight) { return weight != 0; })) {
        const Pose& pose = GetObject().DrawnPose();
        const auto posed = std::make_shared<Mesh>();
        Deform(SkinMatrices(&Object::DrawnPose), glm::inverse(pose.Matrix()), *posed);
        if (const Sighting sighting = list.Sight(posed->bounds, pose, CastsShadows()))
            list.AddMesh(posed, pose.Matrix(), sighting, this);
    } else if (mesh.bones.empty()) {
        MeshRenderer::Submit(list);
    } else {
        // A ragdoll leaves its root behind, so the bones say where the figure is; no limb reaches beyond its size.
        const Object* anchor = _bones[1].object ? _bones[1].object.Get() : &GetObject();
        const Bounds reach = Bounds::Around({}, Vec3(glm::length(mesh.bounds.Size()) * 1.2f));
        const Pose around{anchor->DrawnPose().position, {}, GetObject().DrawnPose().scale};
        // The skin matrices already lead to the world, hence the identity as the mesh's place.
        if (const Sighting sighting = list.Sight(reach, around, CastsShadows()))
            list.AddMesh(GetModel()->SharedMesh(), Mat4(1), sighting, this, SkinMatrices(&Object::DrawnPose));
    }
}

} // namespace engine
