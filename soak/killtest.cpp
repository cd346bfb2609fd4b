// The kill test: a saver process writes the preference file, an outfit and a colouring in a loop
// and is killed at a random moment, again and again. After every kill each file must load, whole,
// with the content of the last save that finished or of the one cut short, never older than at
// the check before; the temporary files of cut saves must be gone at the next start.
//
//     killtest [--kills N] [--seed S] [--max-delay-ms MS] [--data-dir DIR]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "SaveGeneration.h"
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The temporary files of saves below the folder.
int TemporaryFiles(const fs::path& folder) {
    int n = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".saving-") != std::string::npos && name.ends_with(".tmp")) ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200;
    unsigned seed = 1;
    int maxDelayMs = 40;
    std::string dataDir;
    CLI::App cli{"Kills a saving game at random moments and checks that no saved file is torn or lost"};
    cli.add_option("--kills", kills, "How many times to kill the saver")->check(CLI::PositiveNumber);
    cli.add_option("--seed", seed, "Seed of the random kill moments");
    cli.add_option("--max-delay-ms", maxDelayMs, "Longest time a saver runs before it is killed")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", dataDir,
                   "Data folder to save into (default: a fresh one, removed at the end)");
    CLI11_PARSE(cli, argc, argv);

    const bool ownFolder = dataDir.empty();
    const fs::path data = ownFolder ? soak::MakeScratchFolder("dressup-killtest") : fs::path(dataDir);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, maxDelayMs * 1000);

    soak::SaveGeneration::Held held;
    long next = 0;
    int torn = 0, lost = 0, tempsLeft = 0, tempsKept = 0;
    std::vector<std::string> faults;
    for (int k = 1; k <= kills; ++k) {
        const pid_t saver = fork();
        if (saver < 0) {
            std::perror("killtest: fork");
            return 2;
        }
        if (saver == 0) soak::SaveGeneration::SaveForever(data, next);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "killtest: the saver ended by itself (status %d)\n", status);
            return 2;
        }

        tempsLeft += TemporaryFiles(data);
        const std::size_t before = faults.size();
        held = soak::SaveGeneration::Check(data, held, faults);
        tempsKept += TemporaryFiles(data);  // the check started the game, which clears them
        for (std::size_t i = before; i < faults.size(); ++i) {
            (faults[i].find("(lost)") != std::string::npos ? lost : torn) += 1;
            std::fprintf(stderr, "killtest: kill %d: %s\n", k, faults[i].c_str());
        }
        next = std::max({held.prefs, held.outfit, held.colouring, next}) + 1;
    }
    std::printf(
        "killtest: %d kills, %d torn, %d lost; last generations: preferences %ld, outfit %ld, "
        "colouring %ld; %d temporary files of cut saves found, %d left after the next start\n",
        kills, torn, lost, held.prefs, held.outfit, held.colouring, tempsLeft, tempsKept);
    if (ownFolder) {
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    return torn == 0 && lost == 0 && tempsKept == 0 ? 0 : 1;
}
