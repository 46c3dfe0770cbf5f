/*
 * Reads the command line into `Options`, then opens the window, builds the engine, assembles the
 * game and runs it until the host returns. `Declare` only sets up the options; their callbacks
 * write to the same `Options` object while `app.parse` runs. Failures travel as exceptions to
 * `main`, which turns them into one line on the error stream and an exit status.
 */
#include "engine/host/DataFolder.h"
#include "engine/host/Host.h"
#include "frame/startup/AssembleGame.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <random>

namespace {

// Also goes into the default save folder, so renaming it affects where saves are looked for.
constexpr auto ProgramName = "fallowmere";
constexpr int BadOptionStatus = 2;
constexpr int SmallestWindowSide = 240;
constexpr int LargestWindowSide = 8192;

/// What the command line asks for.
struct Options {
    engine::WindowOptions window{.title = "Fallowmere"};
    Code::GameOptions game;
    // Differs from run to run unless `--seed` replaces it.
    std::uint64_t seed = std::random_device()();
};

// The app keeps references into `options`, so that object must outlive the parsing.
void Declare(CLI::App& app, Options& options) {
    // Static because `setAds` reads it during parsing, after this function has returned. The
    // `IsMember` check on the option turns unknown modes away before `at` could throw.
    static const std::map<std::string, sdk::AdsMode> adsModes{
        {"online", sdk::AdsMode::Online}, {"offline", sdk::AdsMode::Offline}, {"none", sdk::AdsMode::None}};
    const auto setAds = [&](const std::string& mode) { options.game.ads = sdk::AdSupply::For(adsModes.at(mode)); };
    const auto setSize = [&](const std::string& size) {
        int width = 0, height = 0, end = 0;
        // `%n` stores how many characters were read and does not count towards the 2. For
        // "1280x720p" it stores 8 while the text has 9, so trailing characters are refused.
        if (std::sscanf(size.c_str(), "%dx%d%n", &width, &height, &end) != 2 || end != std::ssize(size))
            throw CLI::ValidationError("--size wants two numbers, WxH, such as 1280x720",
                                       CLI::ExitCodes::ValidationError);
        // Both limits are allowed values: 240 and 8192 pass, 239 and 8193 do not.
        for (const int side : {width, height})
            if (side < SmallestWindowSide || side > LargestWindowSide)
                throw CLI::ValidationError(
                    fmt::format("--size wants sides from {} to {}", SmallestWindowSide, LargestWindowSide),
                    CLI::ExitCodes::ValidationError);
        options.window.size = {width, height};
    };

    app.set_version_flag("--version", "Fallowmere " FALLOWMERE_VERSION);
    app.add_option("--data-dir", options.game.dataFolder, "Where saves are kept (default: your XDG data folder)")
        ->option_text("DIR");
    app.add_option_function<std::string>("--size", setSize, "The window's size (default: 1280x720)")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    app.add_option("--seed", options.seed, "Seed the random generator")->option_text("N");
    app.add_option_function<std::string>("--ads", setAds, "Which ads the stand-ins have (default: online)")
        ->check(CLI::IsMember(adsModes))
        ->option_text("online|offline|none");
    app.add_flag("--developer-keys", options.game.developerKeys,
                 "Give the keyboard to the game instead of the controls: D wipes the saved progress");
}

void Play(Options options) {
    if (options.game.dataFolder.empty())
        options.game.dataFolder = engine::DataFolder::DefaultPath(ProgramName);

    engine::Host host(options.window);
    engine::Engine engine({engine::FindContentFolder()}, options.seed);
    // The host may have opened at another size than the options asked for, so the engine gets the
    // real one, before the game is assembled.
    engine.SetScreenSize(host.ScreenSize());
    Code::AssembleGame(engine, options.game);
    // Said once the first picture is up, so that a failure to start stays the only line.
    host.Run(engine, [&] {
        const glm::ivec2 size = host.ScreenSize();
        fmt::print("Fallowmere {}, saves in {}, window {}x{}\n", FALLOWMERE_VERSION, options.game.dataFolder.string(),
                   size.x, size.y);
        // Output to a pipe or a file is buffered in blocks, so without this the line could stay
        // unseen while the game runs.
        std::fflush(stdout);
    });
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", ProgramName, error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Fallowmere, a 3D sandbox game.", ProgramName);
    try {
        // Built inside the `try` because `std::random_device` may throw.
        Options options;
        Declare(app, options);
        app.parse(argc, argv);
        Play(std::move(options));
        // The handlers below go from the most derived type to the base. `CLI::Success` is itself a
        // `CLI::ParseError`, so in another order a request for help would be reported as a bad
        // option.
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(error, BadOptionStatus);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
