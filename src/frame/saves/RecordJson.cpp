/*
 * Turns records into JSON text and back, driven by one list of fields per record. Each RECORD line
 * defines a ForEachField overload that hands a visitor the name and member pointer of each listed
 * field. ToJson and FromJson recurse through these overloads, through lists and down to plain
 * values. Write dumps the resulting tree, while Read parses the text and fills a default record
 * from it.
 */
#include "frame/saves/RecordJson.h"

#include "frame/saves/ProgressData.h"
#include "frame/saves/SavedMapData.h"

#include <nlohmann/json.hpp>

namespace Code::Data {

namespace {

/// Keeps the order of members, and writes numbers as 32-bit floats.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int DeepestNesting = 64;

// The members of each record, in the order of the file.
#define FIELD(name) visit(#name, &Record::name);
// The unnamed parameter only selects the overload. A member's name is also its JSON key, so
// renaming a member makes existing files lose that value silently.
#define RECORD(Type, ...)                                                                                              \
    void ForEachField(const Type&, auto visit) {                                                                       \
        using Record = Type;                                                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FIELD, __VA_ARGS__))                                                  \
    }

RECORD(ConsumablesData, MoneyCount)
RECORD(IndicatorsData, SpawnedObjectsIds, MapsLoadedIds)
RECORD(CommonQuestData, Id, QuestLevel, CurrentCount, ObtainedReward)
RECORD(QuestsProgressData, CommonQuestsData, UsedWeaponTypes, UsedVehiclesTypes, SpawnedEnemiesIds)
RECORD(Vector3Data, X, Y, Z)
RECORD(ObjectPersistentData, Id, LocalId, Position, Rotation)
RECORD(SavedObjects, ObjectPersistentData)
RECORD(CharacterBotPersistentData, BotCharacterStateType)
RECORD(BotCharactersData, ObjectPersistentData, CharacterBotPersistentData)
RECORD(WatchedRvInventoryItem, Id, Count)
RECORD(InventoryRewardsData, WatchedRvData)
RECORD(SavedMapData, BuildingsData, InteriorData, PlayerVehiclesData, BotCharactersData, BotVehiclesData, Date, Saved,
       InventoryRewardsData)

#undef RECORD
#undef FIELD

template <class T>
concept Plain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;

// An enum is a scalar and is written as its number, so renumbering one changes what existing files
// mean.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        // Starting from an array makes an empty list come out as [] and not as null.
        Json list = Json::array();
        for (const auto& item : value)
            list.push_back(ToJson(item));
        return list;
    } else {
        Json record = Json::object();
        ForEachField(value, [&](const char* name, auto field) { record[name] = ToJson(value.*field); });
        return record;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    // A float that is not a number is dumped as null, so a missing coordinate comes back as its
    // NaN default. A null list item still takes its place, as a default element.
    if (json.is_null())
        return;
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        // Here 2.5 fails the first test and 3000000000 the second; get_to would convert both
        // without complaint.
        if (!json.is_number_integer() || !std::in_range<int>(json.get<std::int64_t>()))
            throw std::runtime_error("a whole number was expected, not " + json.dump());
        json.get_to(value);
    } else if constexpr (Plain<T>) {
        json.get_to(value);
    } else if constexpr (std::ranges::range<T>) {
        // get_ref throws when the JSON is not an array. Items are appended, so the list has to
        // start out empty.
        for (const Json& item : json.get_ref<const Json::array_t&>())
            FromJson(item, value.emplace_back());
    } else {
        const auto& members = json.get_ref<const Json::object_t&>();
        ForEachField(value, [&](const char* name, auto field) {
            if (const auto member = members.find(name); member != members.end())
                FromJson(member->second, value.*field);
        });
    }
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    // Depth 64 still passes and 65 throws.
    if (depth > DeepestNesting)
        throw std::runtime_error("the text is nested too deeply");
    return true;
}

} // namespace

template <class Record>
std::string RecordJson<Record>::Write(const Record& record) {
    return ToJson(record).dump();
}

template <class Record>
std::optional<Record> RecordJson<Record>::Read(const std::string& text) {
    // The parser would throw on empty text, so it is treated like the text "null". By contrast,
    // "{}" gives a record of defaults.
    const Json json = text.empty() ? Json() : Json::parse(text, RefuseDeepNesting);
    if (json.is_null())
        return std::nullopt;
    Record record;
    FromJson(json, record);
    return record;
}

// The header only declares the members, so a record needs a line here before other sources can
// link against its reader and writer.
template struct RecordJson<ConsumablesData>;
template struct RecordJson<IndicatorsData>;
template struct RecordJson<QuestsProgressData>;
template struct RecordJson<SavedMapData>;

} // namespace Code::Data
