#pragma once

#include "engine/scene/Engine.h"

namespace Code::Infrastructure {

/// An installer, with the container at hand. Installers and factories alone know every concrete class.
class GameInstaller : public engine::Installer {
protected:
    /// What is bound under that contract. Throws when nothing is, as for a service that is built later.
    template <class Contract>
    Contract& Get() const {
        return GetEngine().GetContainer().Require<Contract>();
    }
};

} // namespace Code::Infrastructure
