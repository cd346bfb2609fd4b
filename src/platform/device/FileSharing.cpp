/*
 * In an Emscripten build, reads the file from the page's virtual file system and clicks a
 * temporary download link for it; other builds do nothing and report false.
 */
#include "platform/device/FileSharing.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The page's download: the file's bytes as a blob, under the file's own name.
EM_JS(int, OfferDownload, (const char* path), {
    const file = UTF8ToString(path);
    let bytes;
    try {
        bytes = FS.readFile(file);
    } catch (e) {
        // A file that cannot be read makes no link, and Offer then reports false.
        return 0;
    }
    const url = URL.createObjectURL(new Blob([bytes], {
        type:
            "image/png"
    }));
    const link = document.createElement("a");
    link.href = url;
    link.download = file.substring(file.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(url); }, 10000);
    return 1;
});
#endif

namespace platform {

bool FileSharing::Offer(const std::filesystem::path& file) {
#if defined(__EMSCRIPTEN__)
    return OfferDownload(file.c_str()) != 0;
#else
    (void)file;
    return false;
#endif
}

}  // namespace platform
