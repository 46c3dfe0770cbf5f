#pragma once

#include <optional>
#include <string>

namespace Code::Data {

/// The JSON text of a saved record. `RecordJson.cpp` says which records there are.
template <class Record>
struct RecordJson {
    static std::string Write(const Record& record);
    /// Nothing for a text without a record, such as an empty one. A member that is missing or null keeps its default;
    /// bad JSON and a member of the wrong type throw.
    static std::optional<Record> Read(const std::string& text);
};

} // namespace Code::Data
