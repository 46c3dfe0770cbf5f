/*
 * Turns hexadecimal text into colours with channels from 0 to 1, and sets the selection red that
 * way, which holds its default value until `Initialize` has run.
 */
#include "frame/staticdata/ColorStaticData.h"

#include <stdexcept>

namespace Code::StaticData {

namespace {

constexpr auto RedSelectionHex = "FF6B65";
constexpr std::size_t RgbDigits = 6, RgbaDigits = 8;

} // namespace

void ColorStaticData::Initialize() {
    _red = HexToColor(RedSelectionHex);
}

engine::Color ColorStaticData::HexToColor(std::string hex) {
    for (const std::string_view mark : {"0x", "#"})
        for (std::size_t at; (at = hex.find(mark)) != std::string::npos;)
            hex.erase(at, mark.size());
    if (hex.size() < RgbDigits || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::invalid_argument("Not a colour: " + hex);

    // Two digits make a channel: index 1 of "FF6B65" reads "6B", which is 107, and gives about
    // 0.42.
    const auto channel = [&](int index) {
        return static_cast<float>(std::stoi(hex.substr(index * 2, 2), nullptr, 16)) / 255;
    };
    // Six digits carry no alpha, so the colour is then opaque.
    return {channel(0), channel(1), channel(2), hex.size() == RgbaDigits ? channel(3) : 1};
}

} // namespace Code::StaticData
