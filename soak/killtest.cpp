// The kill test: a saver process saves in a loop as the game does (the preference file with an
// outfit and a colouring, a lookbook, pictures, the parents' reset of progress) and is killed at
// a random moment, again and again. After every kill the next start must find each file whole,
// with the content of the last save that finished or of the one cut short, never older than at
// the check before; no temporary file of a cut save may be left; a reset cut short must be
// finished.
//
//     killtest [--kills N] [--case NAME]... [--seed S] [--max-delay-ms MS] [--data-dir DIR]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "KillCase.h"
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The temporary files of saves below the folder, of whatever naming.
int TemporaryFiles(const fs::path& folder) {
    int n = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().ends_with(".tmp")) ++n;
    }
    return n;
}

struct Tally {
    int torn = 0, lost = 0, tempsFound = 0, tempsLeft = 0;
    bool clean() const { return torn == 0 && lost == 0 && tempsLeft == 0; }
};

// Kills one case's saver `kills` times, each check after a kill as the next start makes it.
bool RunCase(soak::KillCase& c, const fs::path& data, int kills, std::mt19937& random, int maxDelayMs) {
    std::uniform_int_distribution<int> delayUs(0, maxDelayMs * 1000);
    Tally tally;
    long next = 0;
    std::vector<std::string> faults;
    for (int k = 1; k <= kills; ++k) {
        const pid_t saver = fork();
        if (saver < 0) {
            std::perror("killtest: fork");
            std::exit(2);
        }
        if (saver == 0) c.SaveForever(data, next);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "killtest: the %s saver ended by itself (status %d)\n", c.name(), status);
            std::exit(2);
        }
        tally.tempsFound += TemporaryFiles(data);
        const std::size_t before = faults.size();
        next = std::max(next, c.Check(data, faults) + 1);
        tally.tempsLeft += TemporaryFiles(data);  // the check started the game, which clears them
        for (std::size_t i = before; i < faults.size(); ++i) {
            (faults[i].ends_with("(lost)") ? tally.lost : tally.torn) += 1;
            std::fprintf(stderr, "killtest: %s, kill %d: %s\n", c.name(), k, faults[i].c_str());
        }
    }
    std::printf(
        "killtest: %-8s %d kills, %d torn, %d lost, last generation %ld; %d temporary files of cut "
        "saves found, %d left after the next start; %ld cut resets finished by the next start\n",
        c.name(), kills, tally.torn, tally.lost, next - 1, tally.tempsFound, tally.tempsLeft, c.completed());
    std::fflush(stdout);
    return tally.clean();
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200;
    unsigned seed = 1;
    int maxDelayMs = 40;
    std::vector<std::string> names;
    std::string dataDir;
    CLI::App cli{"Kills a saving game at random moments and checks that no saved file is torn or lost"};
    cli.add_option("--kills", kills, "How many times to kill the saver of each case")
        ->check(CLI::PositiveNumber);
    cli.add_option("--case", names, "Only these cases: saves, lookbook, pictures, reset (default: all)");
    cli.add_option("--seed", seed, "Seed of the random kill moments");
    cli.add_option("--max-delay-ms", maxDelayMs, "Longest time a saver runs before it is killed")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", dataDir,
                   "Data folder to save into, a folder of its own below it for each case (default: a fresh "
                   "one, removed at the end)");
    CLI11_PARSE(cli, argc, argv);

    const bool ownFolder = dataDir.empty();
    const fs::path data = ownFolder ? soak::MakeScratchFolder("dressup-killtest") : fs::path(dataDir);
    std::mt19937 random(seed);
    bool clean = true;
    int ran = 0;
    for (const auto& c : soak::KillCase::All()) {
        if (!names.empty() && std::find(names.begin(), names.end(), c->name()) == names.end()) continue;
        const fs::path folder = data / c->name();
        fs::create_directories(folder);
        clean = RunCase(*c, folder, kills, random, maxDelayMs) && clean;
        ++ran;
    }
    if (ownFolder) {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    if (ran == 0) {
        std::fprintf(stderr, "killtest: no case of that name\n");
        return 2;
    }
    return clean ? 0 : 1;
}
