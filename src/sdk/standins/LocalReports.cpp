#include "sdk/standins/LocalReports.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/host/DataFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(const Json& record) {
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void LocalReports::ReportEvent(const std::string& name, const std::string& parameters) {
    Json record{{"event", name}};
    if (!parameters.empty())
        record["parameters"] = parameters;
    Append(LineOf(record));
    Reported.Raise(name, parameters);
}

void LocalReports::LogAdRevenue(const AdRevenue& revenue) {
    Json record{{"revenue", revenue.revenue},
                {"currency", revenue.currency},
                {"network", revenue.networkName},
                {"mediation", engine::EnumName(revenue.mediationNetwork)}};
    for (const auto& [name, value] : revenue.additionalParameters)
        record[name] = value;
    Append(LineOf(record));
}

void LocalReports::Append(const std::string& line) {
    try {
        const std::filesystem::path path = _folder.PathOf(FileName);
        if (std::filesystem::exists(path) && std::filesystem::file_size(path) + line.size() > LargestFileBytes) {
            const std::string old = _folder.Read(FileName).value_or("");
            const std::size_t cut = old.find('\n', old.size() - std::min(old.size(), LargestFileBytes / 2));
            _folder.Write(FileName, cut == std::string::npos ? "" : old.substr(cut + 1));
        }
        if (!(std::ofstream(path, std::ios::app) << line << std::flush))
            throw std::runtime_error("Cannot write " + path.string());
    } catch (const std::runtime_error& error) {
        if (!std::exchange(_warned, true))
            engine::log::Warning("Analytics are being lost: {}", error.what());
    }
}

} // namespace sdk
