#include "frame/factories/GameFactory.h"

#include "frame/factories/AssetPath.h"
#include "frame/factories/AssetProvider.h"

namespace Code::Infrastructure {

engine::Object& GameFactory::CreateGGunTargetTransform(engine::Vec3 position) {
    return _assets.Instantiate(AssetPath::GGunTargetTransformPath, position);
}

engine::Object& GameFactory::CreateCraneHookPreview(engine::Vec3 position) {
    return _assets.Instantiate(AssetPath::HookPreviewPath, position);
}

} // namespace Code::Infrastructure
