#pragma once

namespace Code::Logic {

/// The side that somebody fights on. The player is an ally.
enum class AggroUnitType { Enemy, Ally };

/// Somebody who takes part in fights.
class IAggroUnit {
public:
    virtual ~IAggroUnit() = default;

    virtual AggroUnitType GetAggroUnitType() const = 0;
};

} // namespace Code::Logic
