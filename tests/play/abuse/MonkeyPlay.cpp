#include "play/abuse/Monkey.h"

namespace support {

// MONKEY_SEED plays that seed alone and prints every act; MONKEY_MINUTES is the game time for each seed.
TEST_F(Play, Monkey) {
    constexpr double UsualMinutes = 3;
    const char* chosenSeed = std::getenv("MONKEY_SEED");
    const char* chosenMinutes = std::getenv("MONKEY_MINUTES");
    std::vector<std::uint64_t> seeds{1, 2, 3, 4};
    if (chosenSeed)
        seeds = {std::stoull(chosenSeed)};

    const std::filesystem::path folder = _options.dataFolder;
    for (const std::uint64_t seed : seeds) {
        std::cout << "Seed " << seed << std::endl;
        _seed = seed;
        _options.dataFolder = folder / std::to_string(seed);
        Restart();
        Monkey(*this, seed, chosenSeed).Run(chosenMinutes ? std::stod(chosenMinutes) : UsualMinutes);
    }
}

} // namespace support
