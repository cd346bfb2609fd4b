// A picture in the data folder's "Pictures", as the gallery reads it: any bytes, whatever format
// they are in, under a name that says PNG. Only a PNG within the size limit may decode, and the
// copy the gallery shows is within its own bound.
#include <algorithm>

#include "FuzzWorld.h"
#include "platform/render/ImageFile.h"
#include "ui/PanelGallery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const platform::Image picture = platform::ImageFile::DecodePng(fuzz::Text(data, size), why);
    if (picture.empty()) {
        if (why.empty()) fuzz::Fail("a picture that did not decode gives no reason");
        return 0;
    }
    if (!why.empty()) fuzz::Fail("a decoded picture comes with a reason: " + why);
    if (std::max(picture.width, picture.height) > platform::ImageFile::kLargestSide)
        fuzz::Fail("a picture beyond the size limit was decoded");
    const platform::Image shown = picture.FittedInto(game::PanelGallery::kShownSide);
    if (shown.empty() || std::max(shown.width, shown.height) > game::PanelGallery::kShownSide)
        fuzz::Fail("the copy shown is not within its bound");
    return 0;
}
