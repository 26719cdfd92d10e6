#pragma once

#include <GLES2/gl2.h>

namespace engine {

/// A linked shader program over the engine's one vertex format.
class GlProgram {
public:
    enum Attribute : GLuint { kPosition, kTexCoord, kColor };
    enum class Kind { Plain, Textured, Mask };

    /// Throws std::runtime_error with the driver's log.
    explicit GlProgram(Kind kind);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// The design area of the given size fills the viewport.
    void use(float width, float height, float alphaThreshold) const;

private:
    GLuint _id;
    GLint _sizeUniform = -1;
    GLint _thresholdUniform = -1;
};

}  // namespace engine
