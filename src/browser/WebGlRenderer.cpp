/*
 * Turns a draw list into WebGL 2 calls. The constructor builds the shader program and records the
 * vertex layout in a vertex array; Render then refills the two buffers and walks the batches,
 * getting each one's texture from TextureFor, which uploads only what is missing or out of date. A
 * GL name of 0 means none throughout: with no program Render just clears, and the destructor skips
 * whatever is 0. The canvas's context must be current before construction.
 */
#include "browser/WebGlRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdio>

#include "drawing/TextureStore.h"

namespace engine::web {

namespace {

// Pixels with y down in, clip space out; the texel times the vertex colour.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
in vec2 position;
in vec2 texCoord;
in vec4 colour;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texCoord;
    tint = colour;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";
// ES shaders have no default float precision in the fragment stage, so it must be declared. A
// white, opaque tint leaves the texel as it is.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; }
)";

// Gives 0 on failure, a name GL never hands out for a real shader; otherwise the caller must
// delete the result.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "lexideck: a shader does not build: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColour = 2 };

}  // namespace

WebGlRenderer::WebGlRenderer(draw::TextureStore& textures) : _textures(textures) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vs && fs) {
        _program = glCreateProgram();
        glAttachShader(_program, vs);
        glAttachShader(_program, fs);
        // Locations take effect only at the next link, so they are bound before glLinkProgram; the
        // attribute pointers below rely on the same numbers.
        glBindAttribLocation(_program, kPosition, "position");
        glBindAttribLocation(_program, kTexCoord, "texCoord");
        glBindAttribLocation(_program, kColour, "colour");
        glLinkProgram(_program);
        GLint ok = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            std::fprintf(stderr, "lexideck: the shaders do not link\n");
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // A shader attached to a program lives on until the program goes, so this is right after a
    // link too; when just one compiled, it frees that one.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!_program) return;
    glUseProgram(_program);
    _screenUniform = glGetUniformLocation(_program, "screen");
    // The sampler reads texture unit 0, the unit made active at the end of the constructor.
    // Setting a uniform needs the program in use.
    glUniform1i(glGetUniformLocation(_program, "picture"), 0);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers the index buffer binding, so it must be bound first; Render gets
    // this buffer back just by binding the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const GLsizei stride = sizeof(draw::DrawVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(draw::DrawVertex, x)));
    glEnableVertexAttribArray(kTexCoord);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(draw::DrawVertex, u)));
    glEnableVertexAttribArray(kColour);
    // Four bytes read as normalised values: 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(draw::DrawVertex, r)));

    // Straight alpha, as SDL's blend mode: colour weighted by the source's alpha, and the
    // drawing buffer's alpha built up the same way.
    glEnable(GL_BLEND);
    // Alpha 0.5 drawn over alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; weighting the source's alpha by
    // itself would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

WebGlRenderer::~WebGlRenderer() {
    for (Uploaded& u : _uploaded)
        if (u.texture) glDeleteTextures(1, &u.texture);
    if (_indices) glDeleteBuffers(1, &_indices);
    if (_vertices) glDeleteBuffers(1, &_vertices);
    if (_vertexArray) glDeleteVertexArrays(1, &_vertexArray);
    if (_program) glDeleteProgram(_program);
}

// Gives the GL texture for a store id, or 0 for an id outside the store, which makes Render skip
// the batch. May leave another texture bound.
unsigned WebGlRenderer::TextureFor(int id) {
    if (id < 0 || id >= _textures.Count()) return 0;
    // Slots are indexed by store id, so id 5 needs six of them. Growing can move the elements, so
    // it comes before the reference is taken.
    if (static_cast<int>(_uploaded.size()) <= id) _uploaded.resize(static_cast<size_t>(id) + 1);
    Uploaded& u = _uploaded[static_cast<size_t>(id)];
    const draw::Texture& t = _textures.Get(id);
    if (u.texture && u.version == t.version) return u.texture;
    if (!u.texture) {
        glGenTextures(1, &u.texture);
        glBindTexture(GL_TEXTURE_2D, u.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, u.texture);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Respecifies the whole image under the same name, so a new version may differ in size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    u.version = t.version;
    return u.texture;
}

// Forgets the names without GL calls, so the destructor has nothing to delete; Ready turns false.
void WebGlRenderer::Abandon() {
    _uploaded.clear();
    _program = _vertexArray = _vertices = _indices = 0;
}

void WebGlRenderer::UploadAll() {
    for (int id = 0; id < _textures.Count(); ++id) TextureFor(id);
}

void WebGlRenderer::Render(const draw::DrawList& list, Color clear) {
    glViewport(0, 0, list.width, list.height);
    // The scissor test limits glClear as well, so it must be off for the whole buffer to be
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!_program || list.vertices.empty()) return;
    glUseProgram(_program);
    glUniform2f(_screenUniform, float(list.width), float(list.height));
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(draw::DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(int)),
                 list.indices.data(), GL_STREAM_DRAW);
    bool scissor = false;
    for (const draw::DrawBatch& b : list.batches) {
        if (b.indexCount == 0) continue;
        const unsigned texture = TextureFor(b.texture);
        if (!texture) continue;
        const bool whole =
            b.clip.x <= 0 && b.clip.y <= 0 && b.clip.x + b.clip.w >= list.width && b.clip.y + b.clip.h >= list.height;
        // Switches the test only when the need changes. With a list height of 800, a clip at y 100
        // and 200 high gets scissor y 800 - 300 = 500.
        if (scissor != !whole) {
            scissor = !whole;
            if (scissor)
                glEnable(GL_SCISSOR_TEST);
            else
                glDisable(GL_SCISSOR_TEST);
        }
        // The scissor counts from the bottom left; the clip from the top left.
        if (scissor) glScissor(b.clip.x, list.height - (b.clip.y + b.clip.h), b.clip.w, b.clip.h);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The offset is in bytes: a first index of 6 starts at byte 24, with 4-byte indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(int)));
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::web
