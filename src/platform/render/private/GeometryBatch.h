#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "GlTriangles.h"

namespace platform {

// Collects triangles that share a texture and hands each run of them to SDL_RenderGeometry in
// one call. A change of texture or of blending, or the end of the frame, sends the run.
//
// An opaque polygon (a fully opaque picture at full alpha) is drawn without blending: blending
// it gives the same pixels, at the cost of reading every pixel below it. On the software
// OpenGL that is most of the work of a full-screen background.
//
// In a window on SDL's OpenGL renderer the runs go straight to OpenGL (GlTriangles) unless that
// is turned off; the pictures are the same either way.
//
// On SDL's software renderer a textured triangle is sent in smaller pieces when it is too large
// for that renderer's triangle filler (see kSoftwareAreaTexelLimit), so that headless pictures
// and pixel tests show what a window shows.
class GeometryBatch {
  public:
    // The software renderer's triangle filler works out texture coordinates in 32-bit integers,
    // multiplying a corner's texel coordinate by the triangle's doubled area in half pixels (8 x
    // its area in pixels); past 2^31 that wraps, and part of the picture is drawn from the wrong
    // texels. A triangle's area in pixels times its largest texel coordinate stays below this: a
    // quarter of the wrap, as the renderer rounds the corners to whole pixels first.
    static constexpr double kSoftwareAreaTexelLimit = static_cast<double>(1 << 26);

    explicit GeometryBatch(SDL_Renderer* renderer, bool directGl = true);
    ~GeometryBatch();
    GeometryBatch(const GeometryBatch&) = delete;
    GeometryBatch& operator=(const GeometryBatch&) = delete;

    // A convex polygon, as a fan from its first corner; texture none for plain colour. Opaque
    // says that every pixel it covers comes out fully opaque, so nothing below shows through.
    void AddPolygon(SDL_Texture* texture, const SDL_Vertex* corners, int count, bool opaque = false);
    void Flush();
    // Off, runs are counted but not handed to SDL: a frame that nobody will see.
    void SetSubmitting(bool submit) { submit_ = submit; }

    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    void ResetCounters() { drawCalls_ = triangles_ = 0; }

  private:
    // How many pieces along each side the polygon's fan triangles are cut into: 1 when they
    // need no cutting.
    int PiecesPerSide(const SDL_Vertex* corners, int count) const;
    void AddCutFan(const SDL_Vertex* corners, int count, int pieces);
    // A run of quads alone keeps no indices (each quad is two triangles of its four corners, which
    // OpenGL takes from a buffer made once); they are written out when something else joins the
    // run, or for SDL.
    void SpellOutQuads();

    void Submit();

    SDL_Renderer* renderer_;
    bool softwareRasteriser_ = false;
    bool directGlWanted_ = false;  // made at the first run, when SDL's context is surely current
    std::unique_ptr<GlTriangles> directGl_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    bool white_ = true;
    bool quadsOnly_ = true;
    SDL_Point textureSize_{0, 0};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    int triangles_ = 0;
    bool submit_ = true;
};

}  // namespace platform
