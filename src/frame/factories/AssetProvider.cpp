/*
 * Passes each request straight on to the scene, which makes the object; nothing is kept or checked
 * here.
 */
#include "frame/factories/AssetProvider.h"

#include "engine/scene/Scene.h"

namespace Code::Infrastructure {

engine::Object& AssetProvider::Instantiate(const engine::Template& path, engine::Vec3 at) {
    return _scene.Instantiate(path, at);
}

engine::Object& AssetProvider::Instantiate(const engine::Template& path, engine::Vec3 at, engine::Quat rotation) {
    return _scene.Instantiate(path, at, rotation);
}

engine::Object& AssetProvider::Instantiate(const engine::Template& path) {
    return _scene.Instantiate(path);
}

engine::Object& AssetProvider::Instantiate(const engine::Template& path, engine::Object& parent) {
    // The scene takes the parent as a pointer, while this interface takes a reference, so callers
    // must have a parent.
    return _scene.Instantiate(path, &parent);
}

} // namespace Code::Infrastructure
