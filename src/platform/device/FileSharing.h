#pragma once

#include <filesystem>

namespace platform {

// Hands a file the player made (a picture) to the device's own way of keeping such things. In the
// browser the data folder lives inside the page's storage, out of the player's reach, so the file
// is offered as a download; on the desktop it already lies in the user's data folder and nothing
// more is done. Returns whether the file was offered.
class FileSharing {
  public:
    static bool Offer(const std::filesystem::path& file);
};

}  // namespace platform
