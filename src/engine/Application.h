#pragma once

namespace engine {

/// The bits of a pixel that the game asks of the screen.
struct GraphicsAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
    int samples = 0;
};

/// The game as the host sees it. The host asks for the attributes, sets up the Engine, then calls `launch`;
/// it destroys the application before the engine.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual GraphicsAttributes graphicsAttributes() const = 0;
};

}  // namespace engine
