/*
 * Keeps the money balance and saves it through the Changed event, so Set alone stores nothing.
 */
#include "world/money/ConsumablesService.h"

#include "engine/core/Log.h"
#include "frame/saves/JSONDataService.h"

namespace Code::Services {

void Consumable::Add(float value) {
    if (value <= 0)
        return;
    _count += value;
    Changed.Raise();
}

void Consumable::Spend(float value) {
    if (value <= 0)
        return;
    _count -= value;
    // Overspending is not refused: 30 less 50 logs -20, leaves 0 and still raises Changed.
    if (_count < 0) {
        engine::log::Warning("Not enough money. Current count: {}", _count);
        _count = 0;
    }
    Changed.Raise();
}

void Consumable::Set(float value) {
    if (value > 0)
        _count = value;
}

// The members are set up in declaration order: the data is loaded, the balance starts from it, and
// the subscription comes last.
ConsumablesService::ConsumablesService(IPersistentDataService& persistentDataService)
    : _persistentDataService(persistentDataService),
      _consumablesData(persistentDataService.LoadData<Data::ConsumablesData>(PersistentDataPath::ConsumablesDataPath)),
      _money(_consumablesData.MoneyCount, ConsumableType::Money),
      _moneyChanged(_money.Changed.Subscribe([this] { SaveConsumablesData(_money.Type(), _money.Count()); })) {}

void ConsumablesService::SaveConsumablesData(ConsumableType consumableType, float count) {
    if (consumableType == ConsumableType::Money)
        _consumablesData.MoneyCount = count;
    // The whole record is written for other types too, with the money unchanged.
    _persistentDataService.SaveData(PersistentDataPath::ConsumablesDataPath, _consumablesData);
}

} // namespace Code::Services
