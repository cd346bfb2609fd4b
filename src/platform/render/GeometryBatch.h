#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// Collects triangles that share a texture and hands each run of them to SDL_RenderGeometry in
// one call. A change of texture, or the end of the frame, sends the run.
class GeometryBatch {
  public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A convex polygon, as a fan from its first corner; texture none for plain colour.
    void AddPolygon(SDL_Texture* texture, const SDL_Vertex* corners, int count);
    void Flush();

    int drawCalls() const { return drawCalls_; }
    int triangles() const { return triangles_; }
    void ResetCounters() { drawCalls_ = triangles_ = 0; }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace platform
