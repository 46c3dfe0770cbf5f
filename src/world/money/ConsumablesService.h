#pragma once

#include "engine/core/Event.h"
#include "frame/saves/ProgressData.h"

namespace Code::Services {

class IPersistentDataService;

/// The things that are counted. The game has only money.
enum class ConsumableType { None, Money, Gems };

/// A balance that never goes below zero. Every operation ignores a value of zero or less.
class Consumable {
public:
    Consumable(float startAmount, ConsumableType type) : _count(startAmount > 0 ? startAmount : 0), _type(type) {}

    engine::Event<> Changed;

    float Count() const { return _count; }
    ConsumableType Type() const { return _type; }
    void Add(float value);
    void Spend(float value);
    /// Tells nobody, until `Update`.
    void Set(float value);
    void Update() { Changed.Raise(); }

private:
    float _count;
    ConsumableType _type;
};

/// The player's money, which all maps share.
class IConsumablesService {
public:
    virtual ~IConsumablesService() = default;

    virtual Consumable& Money() = 0;
    virtual void AddMoney(float value) = 0;
    virtual void SpendMoney(float value) = 0;
    virtual void SaveConsumablesData(ConsumableType consumableType, float count) = 0;
};

/// Reads the balance once, and writes it at every change.
class ConsumablesService final : public IConsumablesService {
public:
    explicit ConsumablesService(IPersistentDataService& persistentDataService);

    Consumable& Money() override { return _money; }
    void AddMoney(float value) override { _money.Add(value); }
    void SpendMoney(float value) override { _money.Spend(value); }
    void SaveConsumablesData(ConsumableType consumableType, float count) override;

private:
    IPersistentDataService& _persistentDataService;
    Data::ConsumablesData _consumablesData;
    Consumable _money;
    engine::Subscription _moneyChanged;
};

} // namespace Code::Services
