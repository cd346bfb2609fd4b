#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace soak {

// One kind of save that the kill test cuts short: a saver that saves generation after generation
// (a number counted up, which each saved file tells by its content) until it is killed, and the
// check that the next start of the game makes of what it left.
class KillCase {
  public:
    virtual ~KillCase() = default;

    virtual const char* name() const = 0;
    // Saves generations start, start + 1, ... until the process is killed.
    [[noreturn]] virtual void SaveForever(const std::filesystem::path& dataFolder, long start) const = 0;
    // Starts the game's loaders on the folder as the next start does, and adds a line to `faults`
    // for each fault, ending in "(lost)" for something saved before that is gone or older, and
    // "(torn)" for a damaged or mixed file. The newest generation seen so far.
    virtual long Check(const std::filesystem::path& dataFolder, std::vector<std::string>& faults) = 0;
    // Cut resets that the next start finished; 0 for cases without one.
    virtual long completed() const { return 0; }

    // Every case: the preference file with an outfit and a colouring, the lookbook, pictures and
    // the parents' reset of progress.
    static std::vector<std::unique_ptr<KillCase>> All();
};

}  // namespace soak
