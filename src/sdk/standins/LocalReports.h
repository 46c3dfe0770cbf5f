#pragma once

#include "engine/core/Event.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/AttributionSdk.h"

namespace engine {
class DataFolder;
}

namespace sdk {

/// Stands in for analytics and attribution: appends one JSON line per report to a file in the data folder.
class LocalReports final : public IAnalyticsSdk, public IAttributionSdk {
public:
    static constexpr std::string_view FileName = "Analytics.jsonl";
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t LargestFileBytes = 256 * 1024;

    explicit LocalReports(const engine::DataFolder& folder) : _folder(folder) {}

    void ReportEvent(const std::string& name) override { ReportEvent(name, ""); }
    void ReportEvent(const std::string& name, const std::string& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

    /// Each event's name and parameter text.
    engine::Event<const std::string&, const std::string&> Reported;

private:
    void Append(const std::string& line);

    const engine::DataFolder& _folder;
    bool _warned = false;
};

} // namespace sdk
