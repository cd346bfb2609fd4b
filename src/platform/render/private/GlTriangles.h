#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

namespace platform {

// Draws a batch's triangles straight through the OpenGL context of SDL's "opengl" renderer: the
// corners as they are in one buffer and the triangles by index, in one call. SDL's own path
// copies every corner of every triangle into a list of its own and hands that over as loose
// arrays, which the software OpenGL copies once more and shades corner by corner.
//
// The pixels are the same as SDL's: the same texture and its filtering, the same blending, clip
// rectangle and projection, and shaders that compute what SDL's do in the same order. SDL's own
// drawing state is left as it was found, so SDL's calls carry on around these draws.
class GlTriangles {
  public:
    // None when the renderer is not SDL's OpenGL one, or its context lacks what is needed.
    static std::unique_ptr<GlTriangles> For(SDL_Renderer* renderer);
    ~GlTriangles();
    GlTriangles(const GlTriangles&) = delete;
    GlTriangles& operator=(const GlTriangles&) = delete;

    // Draws the triangles over the window, after everything SDL was asked to draw before; texture
    // none for plain colour, white when every corner's colour is opaque white. False, with nothing drawn,
    // when this cannot draw them (a render target texture, texture coordinates SDL would scale): the caller
    // then hands them to SDL. Indices none: the vertices are quads, four corners each, drawn as two triangles
    // (0, 1, 2) and (0, 2, 3).
    bool Draw(SDL_Texture* texture, bool blend, bool white, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>* indices);

  private:
    struct Api;
    struct SavedState;
    // A shader program and where its projection goes.
    struct Program {
        unsigned id = 0;
        int projection = -1;
    };
    // Texture times colour; texture alone, for runs whose corners are all white (the texel times
    // one is the texel, and the software OpenGL skips a colour per corner and per pixel); colour.
    enum Kind { kTextured, kWhite, kPlain, kKinds };

    GlTriangles(SDL_Renderer* renderer, std::unique_ptr<Api> api);
    bool Build();
    // Binds the quads' index buffer, made large enough for this many quads.
    void BindQuadIndices(std::size_t quads);
    void SetClipAndBlending(SDL_Point out, bool blend);
    std::size_t BindVertices(const std::vector<SDL_Vertex>& vertices, const std::vector<int>* indices,
                             bool textured, bool white);

    SDL_Renderer* renderer_;
    std::unique_ptr<Api> gl_;
    std::array<Program, kKinds> programs_{};
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned quadIndexBuffer_ = 0;  // the quads' indices, grown as needed and kept
    std::size_t quadCapacity_ = 0;
};

}  // namespace platform
