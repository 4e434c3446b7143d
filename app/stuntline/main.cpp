/*
 * Parses the command line, leaves at once if that yields an exit code, and otherwise returns the
 * game runner's result.
 */
#include "app/stuntline/GameRunner.h"
#include "app/stuntline/RunOptions.h"

int main(int argc, char** argv) {
    RunOptions options;
    if (const auto exitCode = RunOptions::parse(argc, argv, options)) return *exitCode;
    return GameRunner(options).run();
}
