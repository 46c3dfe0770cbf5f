#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Content;

using Json = nlohmann::ordered_json;

/// A parsed content file with everything it extends merged in. Only the content store and its nodes see this.
struct Document {
    Content& content;
    /// The file's name, and for an asset written in place also where in that file.
    std::string origin;
    Json json;
    bool writtenInPlace = false;

    /// "Cars/Van.template.json: /children/Body".
    std::string Locate(const Json& value) const;
};

} // namespace engine
