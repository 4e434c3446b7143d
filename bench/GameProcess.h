#pragma once
// The shipped game as a child process, started as a player or a script starts it, on a fresh data folder of
// its own; wait4 gives its peak resident memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

struct GameProcess {
    bool ok = false;
    double peakRssMiB = 0.0;
};

// Runs the shipped game with `args` (its own --data-dir among them) and waits for it. `environment` entries
// ("NAME=value") come before the bench's own, so they win over it.
inline GameProcess spawnGame(std::vector<std::string> args, std::vector<std::string> environment = {}) {
    args.insert(args.begin(), STUNTLINE_GAME_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    GameProcess run;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        run.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    posix_spawn_file_actions_destroy(&files);
    return run;
}

// spawnGame on a fresh data folder of its own, removed after the run.
inline GameProcess runGame(std::vector<std::string> args, std::vector<std::string> environment = {}) {
    const std::string data = (std::filesystem::temp_directory_path() / "stuntline-bench-run").string();
    std::filesystem::remove_all(data);
    args.insert(args.end(), {"--data-dir", data});
    const GameProcess run = spawnGame(std::move(args), std::move(environment));
    std::filesystem::remove_all(data);
    return run;
}
