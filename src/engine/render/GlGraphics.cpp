/*
 * Replays a DrawList through OpenGL, with one draw call for each batch that has something to show.
 * A full draw and a partial one both clear first and then share drawBatches, which sets program,
 * blending, scissor and stencil anew for each batch, so none depends on what the one before left.
 * The index buffer, blend function and stencil operation are set once in the constructor and
 * relied on from then on. Textures hold a weak reference to the graphics object, which lets them
 * outlive it.
 */
#include "engine/render/GlGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/render/ImageRows.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Two triangles over the corner order of Quad, sharing the edge from bottom right to top left. The
// second quad of a batch gets 4, 5, 6, 6, 5, 7.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr GLuint kAllStencilBits = 0xFF;

// The smaller levels are made here rather than by glGenerateMipmap, after which Mesa's software renderer
// holds on to the texture long after it is deleted.
void upload(const Image& image, int level, bool mipmaps) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    // The chain must go down to a single pixel: with a mipmap filter, OpenGL treats a texture that
    // lacks levels as incomplete and samples it as black.
    if (mipmaps && std::max(image.width(), image.height()) > 1) {
        upload(halved(image), level + 1, mipmaps);
    }
}

// Owns one texture name. Once the context has gone the name means nothing, so updating and
// deleting then do nothing.
class GlTexture final : public DeviceTexture {
public:
    GlTexture(const Image& image, bool mipmaps, std::weak_ptr<void> context) : _context(std::move(context)) {
        glGenTextures(1, &_id);
        bind();
        // The nearest level only: blending two doubles what a software renderer pays for each pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        // Besides keeping the opposite edge from bleeding in, clamping is what plain OpenGL ES 2
        // demands of textures whose sides are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        upload(image, 0, mipmaps);
    }

    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    ~GlTexture() override {
        if (!_context.expired()) {
            glDeleteTextures(1, &_id);
        }
    }

    void bind() const { glBindTexture(GL_TEXTURE_2D, _id); }

    void update(int x, int y, const Image& patch) override {
        if (!_context.expired()) {
            bind();
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width(), patch.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            patch.data());
        }
    }

private:
    GLuint _id = 0;
    std::weak_ptr<void> _context;
};

bool hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// The buffer stays bound, and goes with the context.
void bindQuadIndices() {
    std::vector<GLushort> indices;
    // The last quad is 16383, whose last corner is 16383 * 4 + 3 = 65535, the largest index a
    // GLushort holds.
    for (std::size_t quad = 0; quad < DrawList::kMaxQuadsPerBatch; ++quad) {
        for (const GLushort corner : kQuadIndices) {
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void applyStencil(const StencilState& stencil) {
    const bool writes = stencil.written != 0;
    const GLboolean drawsColor = writes ? GL_FALSE : GL_TRUE;
    // Writing needs the test enabled too, since OpenGL leaves the stencil buffer alone while it is
    // off.
    setEnabled(GL_STENCIL_TEST, writes || stencil.tested != 0);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    glStencilMask(stencil.written);
    // A write passes everywhere and stores `value` under the mask set above. Otherwise only the
    // tested bits are compared: tested 3 with value 1 draws where bit 0 is set and bit 1 is clear.
    glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.tested);
}

void clear(const DrawList& list) {
    const bool hasMasks = std::ranges::any_of(
        list.batches, [](const Batch& batch) { return batch.state.stencil != StencilState{}; });
    // glClear obeys the colour and stencil masks, which the last batch may have left closed. This
    // opens the colour mask but sets the stencil mask to 0, hence the next line.
    applyStencil({});
    glStencilMask(kAllStencilBits);
    // Depth is not used, but it shares its bytes with the stencil, and clearing both needs no reading.
    glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

void applyScissor(const PixelRect& pixels) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.size.width, pixels.size.height);
}

// From the first quad that reaches into the area to the last.
std::span<const Quad> trimmedTo(const Scissor& area, std::span<const Quad> quads) {
    // Quads in between that miss the area stay, because one draw call takes an unbroken run; the
    // scissor hides them.
    while (!quads.empty() && !overlap(boundsOf(quads.front()), area)) {
        quads = quads.subspan(1);
    }
    while (!quads.empty() && !overlap(boundsOf(quads.back()), area)) {
        quads = quads.first(quads.size() - 1);
    }
    return quads;
}

void drawQuads(std::span<const Quad> quads) {
    // The attributes point straight into the list's memory, at this batch's first vertex, so every
    // batch can use the same indices from 0. There must be at least one quad.
    const Vertex& vertex = quads.front().front();
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.x);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.u);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          vertex.color.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
}

}  // namespace

GlGraphics::GlGraphics() : _canMipmapAnySize(hasExtension("GL_OES_texture_npot")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
    glDisable(GL_DITHER);
    // Suits premultiplied colours: the source is added to what remains of the background. With
    // alpha 0 all of the background remains, which makes additive drawing work in the same batch.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glClearColor(0, 0, 0, 1);
    for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
    bindQuadIndices();
    // The programs are linked, and the compiler's tables take 8 MiB in Mesa.
    glReleaseShaderCompiler();
}

std::unique_ptr<DeviceTexture> GlGraphics::createTexture(const Image& image, Mipmaps mipmaps) {
    // The caller gets null for an image the device cannot hold, and drawBatches passes over
    // batches whose texture has no device texture.
    if (std::max(image.width(), image.height()) > _maxTextureSide) {
        return nullptr;
    }
    return std::make_unique<GlTexture>(image, mipmaps == Mipmaps::Yes && _canMipmapAnySize, _alive);
}

void GlGraphics::draw(const DrawList& list) {
    // A scissor left from earlier batches would confine the clear.
    glDisable(GL_SCISSOR_TEST);
    clear(list);
    drawBatches(list, list.screen());
}

PixelRect GlGraphics::drawArea(const DrawList& list, const Scissor& area) {
    // A pixel to spare on each side outweighs any rounding.
    const float pixel = list.height / static_cast<float>(_viewport.size.height);
    const Scissor clip = intersection(widened(area, pixel), list.screen());
    const PixelRect pixels = toPixels(clip, list);
    // Must precede the clear, which would otherwise wipe pixels outside the area that are not
    // drawn again.
    applyScissor(pixels);
    clear(list);
    drawBatches(list, clip);
    return pixels;
}

void GlGraphics::drawBatches(const DrawList& list, const Scissor& clip) {
    glViewport(_viewport.x, _viewport.y, _viewport.size.width, _viewport.size.height);
    // Rounding can move the scissor slightly past the clip, so quads within a pixel of it still
    // count.
    const Scissor reach = widened(clip, list.height / static_cast<float>(_viewport.size.height));
    for (const Batch& batch : list.batches) {
        const BatchState& state = batch.state;
        const Scissor scissor = intersection(state.scissor, clip);
        const std::span<const Quad> quads = trimmedTo(reach, list.quadsOf(batch));
        // drawQuads needs a quad to point at, and an empty scissor could come out with a negative
        // size, which glScissor rejects.
        if (quads.empty() || isEmpty(scissor) || (state.texture && !state.texture->deviceTexture())) {
            continue;
        }
        if (state.texture) {
            static_cast<const GlTexture*>(state.texture->deviceTexture())->bind();
        }
        programFor(state).use(list, state);
        setEnabled(GL_BLEND, state.blended);
        applyScissor(toPixels(scissor, list));
        applyStencil(state.stencil);
        drawQuads(quads);
    }
}

const GlProgram& GlGraphics::programFor(const BatchState& state) const {
    if (!state.texture) {
        return _plain;
    }
    // A negative threshold needs no discarding, so such a mask uses the ordinary textured program
    // with colour writes off.
    return state.stencil.alphaThreshold >= 0 ? _mask : _textured;
}

PixelRect GlGraphics::toPixels(const Scissor& box, const DrawList& list) const {
    const auto pixel = [](float fraction, int pixels) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(pixels)));
    };
    const auto [width, height] = _viewport.size;
    // Edges are rounded, not sizes, so adjoining boxes neither gap nor overlap. With 10 units on
    // 24 pixels, boxes 3 to 6 and 6 to 9 become pixels 7 to 14 and 14 to 22.
    const int left = pixel(box.left / list.width, width);
    const int bottom = pixel(box.bottom / list.height, height);
    return {_viewport.x + left,
            _viewport.y + bottom,
            {pixel(box.right / list.width, width) - left, pixel(box.top / list.height, height) - bottom}};
}

Image GlGraphics::readPixels() const {
    const auto [width, height] = _viewport.size;
    Image image(_viewport.size);
    for (int row = 0; row < height; ++row) {
        // OpenGL counts rows from the bottom and the image from the top: of three rows, row 0
        // lands in image row 2.
        glReadPixels(_viewport.x, _viewport.y + row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &image.at(0, height - 1 - row));
    }
    return image;
}

}  // namespace engine
