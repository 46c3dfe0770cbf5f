#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a model at its object's pose.
class MeshRenderer : public Renderer {
public:
    const Asset<Model>& GetModel() const { return _model; }
    /// Takes the model's materials too.
    virtual void SetModel(Asset<Model> model);
    /// Null without a model.
    Asset<Mesh> SharedMesh() const { return _model ? _model->SharedMesh() : nullptr; }
    bool CastsShadows() const { return _shadows; }
    /// Whether it may be merged into the static scenery.
    virtual bool CanBeBatched() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void AddBlocks(std::vector<Block>& blocks) const override;
    void Describe(Fields& fields) override;

private:
    Asset<Model> _model;
    bool _shadows = true;
};

/// Draws a model whose shapes follow bones and blend shapes. A bone is the nearest object of its name; where it
/// stands when the model is set (in a template: as written) is the pose that the model is drawn up in.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void SetModel(Asset<Model> model) override;
    bool CanBeBatched() const override { return false; }

    /// 0 to 100.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// Writes the mesh as it is posed now, in the space of this object.
    void BakeMesh(Mesh& baked) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Bone {
        Ref<Object> object;
        /// From the model's space to the bone's.
        Mat4 bind{1};
    };

    /// From the model's space to the world, for each bone.
    std::vector<Mat4> SkinMatrices(const Pose& (Object::*poseOf)() const) const;
    void Deform(const std::vector<Mat4>& skin, const Mat4& fromWorld, Mesh& deformed) const;

    std::vector<Bone> _bones;
    std::vector<float> _blendWeights;
};

/// Promises that nothing at or below its object ever moves, so that its mesh renderers are drawn in a few batches.
/// Disabled, it exempts its own part of a static subtree.
class StaticScenery final : public EngineComponent {};

} // namespace engine
