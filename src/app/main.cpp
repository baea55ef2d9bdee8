/*
 * Fills in the default options, hands them to the command line, and runs the engine until it
 * quits.
 */
#include <random>

#include "platform/device/command_line.h"
#include "platform/storage/files.h"

int main(int argc, char** argv) {
    using namespace dentwell;
    EngineOptions options{.firstScene = "InitScene",
                          .dataFolder = Files::DefaultDataFolder(),
                          .display = Display::Window,
                          .reopenWindowAsLeft = true};
    std::random_device entropy;
    // Each draw gives 32 bits, so two are joined into the 64-bit seed.
    options.seed = std::uint64_t{entropy()} << 32 | entropy();
    return CommandLine("Dentwell: a driving game with cars that dent.", options).Run(argc, argv, [&] {
        Engine(options).RunUntilQuit();
        return 0;
    });
}
