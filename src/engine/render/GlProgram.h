#pragma once

#include <GLES2/gl2.h>

#include "engine/render/DrawList.h"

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

    void use(const DrawList& list, const BatchState& state) const;

private:
    GLuint _id;
    GLint _sizeUniform = -1;
    GLint _thresholdUniform = -1;
    GLint _biasUniform = -1;
};

}  // namespace engine
