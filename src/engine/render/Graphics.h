#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace engine {

struct DrawList;

enum class Mipmaps { No, Yes };

/// A texture's pixels, where the graphics device keeps them.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    virtual void update(int x, int y, const Image& patch) = 0;
};

/// The seam to the graphics device. The engine has none when it runs without a window: pictures then have
/// their true sizes but are never decoded.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The part of the screen that the design fills.
    virtual PixelSize viewportSize() const = 0;
    /// Null if the device cannot hold it. The texture may outlive the device.
    virtual std::unique_ptr<DeviceTexture> createTexture(const Image& image, Mipmaps mipmaps) = 0;
    virtual void draw(const DrawList& list) = 0;
};

/// The current engine's device; null without a window.
Graphics* graphics();

/// How many pixels of the screen a design unit takes now.
float pixelsPerUnit();

}  // namespace engine
