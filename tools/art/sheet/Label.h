#pragma once

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>

namespace art::sheet {

// Captions on the contact sheets, in DejaVu Sans. Without the font the sheets simply have no
// captions.
class Label {
  public:
    explicit Label(int pointSize);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    bool ready() const { return font_ != nullptr; }
    // Writes `text` with its top-left corner at (x, y).
    void Write(SDL_Surface* canvas, const std::string& text, int x, int y, SDL_Color colour) const;
    // Writes `text` centred on (x, y).
    void WriteCentred(SDL_Surface* canvas, const std::string& text, int x, int y, SDL_Color colour) const;

  private:
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    std::unique_ptr<TTF_Font, FontDeleter> font_;
    bool started_ = false;
};

}  // namespace art::sheet
