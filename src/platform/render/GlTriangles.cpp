/*
 * Draws batches of triangles with OpenGL calls of its own, inside the context that SDL's "opengl"
 * renderer owns. For loads the entry points and builds the programs and buffers, or gives null
 * when any of that fails. Draw lets SDL finish its queued work, saves the state it is about to
 * change, uploads the corners, draws them in one call and puts the state back. When Draw returns
 * false nothing was drawn, and the caller has to draw the batch another way, as GeometryBatch does
 * with SDL_RenderGeometry.
 */
#include "GlTriangles.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// The shaders compute what SDL's own do for a texture and for plain colour: the corner through
// the window's orthographic projection, then the texel times the corner's colour (or, for white
// corners, the texel as it is).
constexpr const char* kVertexShader = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
constexpr const char* kTexturedShader = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D tex0;
void main() {
    gl_FragColor = texture2D(tex0, v_texCoord) * v_color;
}
)";
constexpr const char* kWhiteShader = R"(
varying vec2 v_texCoord;
uniform sampler2D tex0;
void main() {
    gl_FragColor = texture2D(tex0, v_texCoord);
}
)";
// Has no a_color, so a white batch does not read its colour bytes; a texel times 1 is the texel
// itself.
constexpr const char* kWhiteVertexShader = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
}
)";
// Paired with kVertexShader, which still reads a_texCoord. That array stays off for plain colour,
// so OpenGL supplies a constant value, which is not used here.
constexpr const char* kPlainShader = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// Attribute locations shared by all the programs: Link binds the names to them, and BindVertices
// can then set up the arrays without asking which program is in use.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

// Takes the function type from the field it fills; false when the name is not found.
template <class F>
bool Load(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return f != nullptr;
}

// OpenGL takes an offset into the bound vertex buffer in the place of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// The OpenGL entry points, looked up at run time. They are null until LoadAll has returned true,
// and Compile and Link call through them, so LoadAll comes first.
struct GlTriangles::Api {
    void(APIENTRY* GetIntegerv)(GLenum, GLint*) = nullptr;
    GLboolean(APIENTRY* IsEnabled)(GLenum) = nullptr;
    void(APIENTRY* Enable)(GLenum) = nullptr;
    void(APIENTRY* Disable)(GLenum) = nullptr;
    void(APIENTRY* Scissor)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
    void(APIENTRY* DrawElements)(GLenum, GLsizei, GLenum, const void*) = nullptr;
    PFNGLBLENDFUNCSEPARATEPROC BlendFuncSeparate = nullptr;
    PFNGLBLENDEQUATIONSEPARATEPROC BlendEquationSeparate = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
    PFNGLGENBUFFERSPROC GenBuffers = nullptr;
    PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
    PFNGLBINDBUFFERPROC BindBuffer = nullptr;
    PFNGLBUFFERDATAPROC BufferData = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
    PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;

    // Stops at the first name that is missing and leaves the later pointers null, so after a false
    // result the table must not be used.
    bool LoadAll() {
        return Load(GetIntegerv, "glGetIntegerv") && Load(IsEnabled, "glIsEnabled") &&
               Load(Enable, "glEnable") && Load(Disable, "glDisable") && Load(Scissor, "glScissor") &&
               Load(Viewport, "glViewport") && Load(DrawElements, "glDrawElements") &&
               Load(BlendFuncSeparate, "glBlendFuncSeparate") &&
               Load(BlendEquationSeparate, "glBlendEquationSeparate") &&
               Load(CreateShader, "glCreateShader") && Load(ShaderSource, "glShaderSource") &&
               Load(CompileShader, "glCompileShader") && Load(GetShaderiv, "glGetShaderiv") &&
               Load(DeleteShader, "glDeleteShader") && Load(CreateProgram, "glCreateProgram") &&
               Load(AttachShader, "glAttachShader") && Load(BindAttribLocation, "glBindAttribLocation") &&
               Load(LinkProgram, "glLinkProgram") && Load(GetProgramiv, "glGetProgramiv") &&
               Load(DeleteProgram, "glDeleteProgram") && Load(UseProgram, "glUseProgram") &&
               Load(GetUniformLocation, "glGetUniformLocation") &&
               Load(UniformMatrix4fv, "glUniformMatrix4fv") && Load(GenBuffers, "glGenBuffers") &&
               Load(DeleteBuffers, "glDeleteBuffers") && Load(BindBuffer, "glBindBuffer") &&
               Load(BufferData, "glBufferData") &&
               Load(EnableVertexAttribArray, "glEnableVertexAttribArray") &&
               Load(DisableVertexAttribArray, "glDisableVertexAttribArray") &&
               Load(VertexAttribPointer, "glVertexAttribPointer");
    }

    // Gives 0, which is no valid shader name, when the source does not compile; the failed shader
    // is deleted first.
    GLuint Compile(GLenum kind, const char* source) const {
        const GLuint shader = CreateShader(kind);
        ShaderSource(shader, 1, &source, nullptr);
        CompileShader(shader);
        // Starts as false, so a query that fails and writes nothing counts as a failed compile.
        GLint ok = GL_FALSE;
        GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok == GL_TRUE) return shader;
        DeleteShader(shader);
        return 0;
    }

    // A program of these shaders; 0 when it does not build.
    GLuint Link(const char* fragment, const char* vertex) const {
        const GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
        GLuint program = 0;
        if (vs != 0 && fs != 0) {
            program = CreateProgram();
            AttachShader(program, vs);
            AttachShader(program, fs);
            // Locations take effect at the next link, so they are bound before LinkProgram.
            // Binding a name the shaders lack, such as a_color in the white program, is no error.
            BindAttribLocation(program, kPosition, "a_position");
            BindAttribLocation(program, kColor, "a_color");
            BindAttribLocation(program, kTexCoord, "a_texCoord");
            LinkProgram(program);
            GLint ok = GL_FALSE;
            GetProgramiv(program, GL_LINK_STATUS, &ok);
            if (ok != GL_TRUE) {
                DeleteProgram(program);
                program = 0;
            }
        }
        // OpenGL keeps an attached shader until its program is deleted, so the program still works
        // after this, and deleting the program later frees the shaders too.
        if (vs != 0) DeleteShader(vs);
        if (fs != 0) DeleteShader(fs);
        return program;
    }
};

// The parts of the context's state that a draw changes, to put back as SDL left them: SDL keeps
// its own copy of that state and sets only what it believes has changed.
struct GlTriangles::SavedState {
    GLint program = 0, arrayBuffer = 0, elementBuffer = 0;
    std::array<GLint, 4> blendFunc{}, scissorBox{}, viewport{};
    std::array<GLint, 2> blendEquation{};
    GLboolean blend = GL_FALSE, scissor = GL_FALSE, texture2d = GL_FALSE;

    // Has to run after SDL's queue is flushed, which may itself change this state, and before the
    // first change made here. The vertex attribute arrays are not covered; Draw switches them off
    // itself.
    explicit SavedState(const Api& gl) {
        gl.GetIntegerv(GL_CURRENT_PROGRAM, &program);
        gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        gl.GetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
        gl.GetIntegerv(GL_BLEND_SRC_RGB, &blendFunc[0]);
        gl.GetIntegerv(GL_BLEND_DST_RGB, &blendFunc[1]);
        gl.GetIntegerv(GL_BLEND_SRC_ALPHA, &blendFunc[2]);
        gl.GetIntegerv(GL_BLEND_DST_ALPHA, &blendFunc[3]);
        gl.GetIntegerv(GL_BLEND_EQUATION_RGB, &blendEquation[0]);
        gl.GetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEquation[1]);
        gl.GetIntegerv(GL_SCISSOR_BOX, scissorBox.data());
        gl.GetIntegerv(GL_VIEWPORT, viewport.data());
        blend = gl.IsEnabled(GL_BLEND);
        scissor = gl.IsEnabled(GL_SCISSOR_TEST);
        texture2d = gl.IsEnabled(GL_TEXTURE_2D);
    }

    void Restore(const Api& gl) const {
        const auto set = [&](GLenum cap, GLboolean on) { on == GL_TRUE ? gl.Enable(cap) : gl.Disable(cap); };
        gl.UseProgram(static_cast<GLuint>(program));
        gl.BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(elementBuffer));
        gl.BlendFuncSeparate(static_cast<GLenum>(blendFunc[0]), static_cast<GLenum>(blendFunc[1]),
                             static_cast<GLenum>(blendFunc[2]), static_cast<GLenum>(blendFunc[3]));
        gl.BlendEquationSeparate(static_cast<GLenum>(blendEquation[0]),
                                 static_cast<GLenum>(blendEquation[1]));
        gl.Scissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
        gl.Viewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        set(GL_BLEND, blend);
        set(GL_SCISSOR_TEST, scissor);
        set(GL_TEXTURE_2D, texture2d);
    }
};

std::unique_ptr<GlTriangles> GlTriangles::For(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Other SDL renderers, such as "opengles2" or "direct3d", end here with null, as does a null
    // renderer.
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    SDL_RenderFlush(renderer);  // makes SDL's context current
    if (SDL_GL_GetCurrentContext() == nullptr) return nullptr;
    auto api = std::make_unique<Api>();
    // Looked up only once a context is current, as on some platforms the addresses belong to the
    // context.
    if (!api->LoadAll()) return nullptr;
    std::unique_ptr<GlTriangles> made(new GlTriangles(renderer, std::move(api)));
    // On failure the destructor runs on the half-built object and frees what was made so far.
    if (!made->Build()) return nullptr;
    return made;
}

GlTriangles::GlTriangles(SDL_Renderer* renderer, std::unique_ptr<Api> api)
    : renderer_(renderer), gl_(std::move(api)) {}

bool GlTriangles::Build() {
    // Each pair is vertex shader, then fragment shader, while Link takes them the other way round.
    // The rows must stay in the order of the values kTextured, kWhite and kPlain, by which Draw
    // picks a program.
    static constexpr std::array<std::pair<const char*, const char*>, kKinds> kSources{{
        {kVertexShader, kTexturedShader},
        {kWhiteVertexShader, kWhiteShader},
        {kVertexShader, kPlainShader},
    }};
    for (std::size_t k = 0; k < kSources.size(); ++k) {
        Program& p = programs_[k];
        p.id = gl_->Link(kSources[k].second, kSources[k].first);
        if (p.id == 0) return false;
        p.projection = gl_->GetUniformLocation(p.id, "u_projection");
        // A missing uniform has location -1; 0 is a valid one.
        if (p.projection < 0) return false;
    }
    GLuint buffers[3] = {0, 0, 0};
    gl_->GenBuffers(3, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    quadIndexBuffer_ = buffers[2];
    return vertexBuffer_ != 0 && indexBuffer_ != 0 && quadIndexBuffer_ != 0;
}

// Needs the context that made these objects to be current. After a failed Build some names are
// still 0, which DeleteBuffers ignores.
GlTriangles::~GlTriangles() {
    const GLuint buffers[3] = {vertexBuffer_, indexBuffer_, quadIndexBuffer_};
    gl_->DeleteBuffers(3, buffers);
    for (const Program& p : programs_) {
        if (p.id != 0) gl_->DeleteProgram(p.id);
    }
}

// Binds the shared index pattern for whole quads and enlarges it when too short. The pattern
// depends only on the number of quads, so later batches use it again without an upload.
void GlTriangles::BindQuadIndices(std::size_t quads) {
    gl_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
    if (quads <= quadCapacity_) return;
    // At least doubles, so slowly growing batches do not upload each time: from 100, a need for
    // 120 gives 200 and a need for 500 gives 500.
    quadCapacity_ = std::max(quads, quadCapacity_ * 2);
    std::vector<GLuint> pattern;
    pattern.reserve(quadCapacity_ * 6);
    // Two triangles per quad, as a fan from its first corner; the second quad gets 4, 5, 6, 4, 6,
    // 7.
    for (GLuint base = 0; base < 4 * quadCapacity_; base += 4)
        pattern.insert(pattern.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pattern.size() * sizeof(GLuint)),
                    pattern.data(), GL_STATIC_DRAW);
}

// The window's viewport, SDL's clip rectangle as a scissor, and SDL's blending when asked.
void GlTriangles::SetClipAndBlending(SDL_Point out, bool blend) {
    const Api& gl = *gl_;
    gl.Viewport(0, 0, out.x, out.y);
    if (SDL_Rect clip; SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_RenderGetClipRect(renderer_, &clip);
        gl.Enable(GL_SCISSOR_TEST);
        // SDL measures the clip from the top and OpenGL from the bottom. In a window 600 high, a
        // clip at y = 100 with height 200 starts at 600 - 100 - 200 = 300.
        gl.Scissor(clip.x, out.y - clip.y - clip.h, clip.w, clip.h);
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
    if (blend) {
        gl.Enable(GL_BLEND);
        // The factors of SDL_BLENDMODE_BLEND. Alpha has its own pair, so that coverage adds up:
        // 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl.BlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
    } else {
        gl.Disable(GL_BLEND);
    }
}

// Uploads the corners (and the indices, or binds the quads' pattern) and points the shader's
// attributes at them; the number of indices to draw.
std::size_t GlTriangles::BindVertices(const std::vector<SDL_Vertex>& vertices,
                                      const std::vector<int>* indices, bool textured, bool white) {
    const Api& gl = *gl_;
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SDL_Vertex)),
                  vertices.data(), GL_STREAM_DRAW);
    // Without indices the corners must be whole quads, four in a row each: 8 corners make 12
    // indices. GeometryBatch passes null only while its run holds nothing but quads.
    std::size_t count = vertices.size() / 4 * 6;
    if (indices != nullptr) {
        count = indices->size();
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // The ints are read as GL_UNSIGNED_INT when drawn, so no index may be negative.
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(int)), indices->data(),
                      GL_STREAM_DRAW);
    } else {
        BindQuadIndices(vertices.size() / 4);
    }
    constexpr auto stride = static_cast<GLsizei>(sizeof(SDL_Vertex));
    gl.EnableVertexAttribArray(kPosition);
    // Only enabled arrays are read, so the colour pointer set below has no effect for a white
    // batch.
    if (!white) gl.EnableVertexAttribArray(kColor);
    // An attribute pointer refers to the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so vertexBuffer_ must be bound by now.
    gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(SDL_Vertex, position)));
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(SDL_Vertex, color)));
    if (textured) {
        gl.EnableVertexAttribArray(kTexCoord);
        gl.VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                               Offset(offsetof(SDL_Vertex, tex_coord)));
    }
    return count;
}

bool GlTriangles::Draw(SDL_Texture* texture, bool blend, bool white, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>* indices) {
    // An empty batch counts as drawn, so the caller does not try it again through SDL.
    if (vertices.empty() || (indices != nullptr && indices->empty())) return true;
    SDL_Point out{0, 0};
    // The projection and viewport below are the window's, so drawing into a render target is left
    // to the caller.
    if (SDL_GetRenderTarget(renderer_) != nullptr ||
        SDL_GetRendererOutputSize(renderer_, &out.x, &out.y) != 0 || out.x <= 0 || out.y <= 0)
        return false;
    SDL_RenderFlush(renderer_);  // what SDL was asked to draw before comes first
    const Api& gl = *gl_;
    const SavedState saved(gl);
    if (texture != nullptr) {
        float scaleU = 0, scaleV = 0;
        const bool bound = SDL_GL_BindTexture(texture, &scaleU, &scaleV) == 0;
        // The scales are what SDL wants 0..1 coordinates multiplied by, for instance when a
        // picture fills only part of its texture. The corners are uploaded unscaled, so any scale
        // but 1 is refused, after undoing the binding.
        if (!bound || scaleU != 1.0f || scaleV != 1.0f) {
            if (bound) SDL_GL_UnbindTexture(texture);
            saved.Restore(gl);
            return false;
        }
    }
    // The projection SDL sets for the window, glOrtho(0, w, h, 0, 0, 1), worked out the same way.
    const auto w = static_cast<GLfloat>(out.x), h = static_cast<GLfloat>(out.y);
    // Written column by column: x' = 2x / w - 1 and y' = 1 - 2y / h. In an 800 by 600 window, (0,
    // 0) goes to (-1, 1), the upper left, and (400, 300) to the centre.
    const std::array<GLfloat, 16> projection{
        2.0f / w, 0, 0, 0, 0, 2.0f / (0.0f - h), 0, 0, 0, 0, -2.0f, 0, -w / w, h / h, -1.0f, 1.0f};
    // The white program samples a texture, so without one the flag is dropped; otherwise
    // BindVertices would also leave out the colours that the plain program needs.
    white = white && texture != nullptr;
    const Program& program = programs_[texture == nullptr ? kPlain : white ? kWhite : kTextured];
    gl.UseProgram(program.id);
    // Sets the uniform of the program in use, so it has to follow UseProgram. tex0 is not set,
    // since a sampler starts at texture unit 0.
    gl.UniformMatrix4fv(program.projection, 1, GL_FALSE, projection.data());
    SetClipAndBlending(out, blend);
    const std::size_t count = BindVertices(vertices, indices, texture != nullptr, white);
    // The null pointer is offset 0 into the index buffer that BindVertices left bound.
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    // SavedState does not hold these arrays, so they are switched off by hand before SDL draws
    // again. Disabling one that was not enabled does nothing.
    gl.DisableVertexAttribArray(kPosition);
    gl.DisableVertexAttribArray(kColor);
    gl.DisableVertexAttribArray(kTexCoord);
    // Unbinding also switches texturing off, so it comes before Restore, which puts back the
    // setting SDL expects.
    if (texture != nullptr) SDL_GL_UnbindTexture(texture);
    saved.Restore(gl);
    return true;
}

}  // namespace platform
