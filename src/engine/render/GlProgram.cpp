/*
 * Builds a program of one of three kinds around a shared vertex shader, and sets its uniforms for
 * a batch. Construction compiles, fixes the attribute slots, links and then looks up the uniforms,
 * in that order. A shader that does not compile shows up as a failed link, which throws.
 */
#include "engine/render/GlProgram.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Keeps a mipmap level in use until the next one has about a texel for every pixel.
constexpr float kMipmapBias = -0.45f;
// Holds sampling at the full-size level until a picture is shrunk roughly 2^8 = 256 times.
constexpr float kFirstLevelBias = -8;

// Maps design units to OpenGL's range of -1 to 1: x = 200 in a width of 800 gives -0.5.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 color;
    uniform vec2 size;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
        uv = texCoord;
        tint = color;
    })";

constexpr const char* kFragmentPrologue = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    uniform float bias;
    varying vec2 uv;
    varying vec4 tint;
)";

const char* fragmentShader(GlProgram::Kind kind) {
    switch (kind) {
        case GlProgram::Kind::Plain: return "void main() { gl_FragColor = tint; }";
        case GlProgram::Kind::Textured:
            return "void main() { gl_FragColor = texture2D(picture, uv, bias) * tint; }";
        case GlProgram::Kind::Mask: break;
    }
    // A discarded fragment leaves the stencil untouched, which is how faint texels stay out of the
    // mask.
    return "void main() { if (texture2D(picture, uv, bias).a <= threshold) discard; gl_FragColor = tint; }";
}

void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on while attached to the program.
    glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(Kind kind) : _id(glCreateProgram()) {
    attach(_id, GL_VERTEX_SHADER, kVertexShader);
    attach(_id, GL_FRAGMENT_SHADER, std::string(kFragmentPrologue) + fragmentShader(kind));
    // Slots take effect at linking, and must match those that the vertex pointers use.
    glBindAttribLocation(_id, kPosition, "position");
    glBindAttribLocation(_id, kTexCoord, "texCoord");
    glBindAttribLocation(_id, kColor, "color");
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(_id);
        throw std::runtime_error(std::string("OpenGL ES 2 refused a shader: ") + log.data());
    }
    _sizeUniform = glGetUniformLocation(_id, "size");
    // Uniforms a kind does not use yield -1, which glUniform1f silently ignores.
    _thresholdUniform = glGetUniformLocation(_id, "threshold");
    _biasUniform = glGetUniformLocation(_id, "bias");
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::use(const DrawList& list, const BatchState& state) const {
    // Comes first, because glUniform calls act on the current program.
    glUseProgram(_id);
    glUniform2f(_sizeUniform, list.width, list.height);
    glUniform1f(_thresholdUniform, state.stencil.alphaThreshold);
    glUniform1f(_biasUniform, state.mipmapped ? kMipmapBias : kFirstLevelBias);
}

}  // namespace engine
