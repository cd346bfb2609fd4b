/*
 * Opens a font for the label's lifetime and blends text onto a surface with it. When SDL_ttf or
 * the font is unavailable, font_ stays null and writing does nothing.
 */
#include "Label.h"

#include <filesystem>

#include "Surface.h"

namespace art::sheet {

namespace {

// Installed by the set-up script (fonts-dejavu-core).
const char* const kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};

}  // namespace

Label::Label(int pointSize) {
    // SDL_ttf counts its initialisations, so several labels can coexist if each success is matched
    // by one TTF_Quit.
    if (TTF_Init() != 0) return;
    started_ = true;
    for (const char* file : kFontFiles) {
        if (!std::filesystem::exists(file)) continue;
        font_.reset(TTF_OpenFont(file, pointSize));
        if (font_) break;
    }
}

Label::~Label() {
    // The font must be closed before TTF_Quit; left to the member's own destructor, it would be
    // closed afterwards.
    font_.reset();
    if (started_) TTF_Quit();
}

void Label::Write(SDL_Surface* canvas, const std::string& text, int x, int y, SDL_Color colour) const {
    if (!font_ || text.empty()) return;
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), colour));
    if (!rendered) return;
    SDL_Rect target{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered.get(), nullptr, canvas, &target);
}

void Label::WriteCentred(SDL_Surface* canvas, const std::string& text, int x, int y, SDL_Color colour) const {
    if (!font_ || text.empty()) return;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font_.get(), text.c_str(), &w, &h) != 0) return;
    Write(canvas, text, x - w / 2, y - h / 2, colour);
}

}  // namespace art::sheet
