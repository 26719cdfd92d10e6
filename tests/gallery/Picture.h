#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Language.h"
#include "engine/render/Window.h"
#include "support/engine/HeadlessEngine.h"

namespace gallery {

/// Numbered as the game's setting is.
using quav::Language;

/// One of the ways in which a picture is taken.
struct Take {
    /// Ends the file's name, as in "-en-16x9".
    std::string suffix;
    engine::PixelSize size;
    Language language = Language::Vietnamese;
};

using Takes = std::vector<Take>;

/// For a picture that is no screen of the game.
Takes once(engine::PixelSize size = {1707, 960});
/// Both languages at 4:3, 16:9 and 20:9.
Takes everyScreen();

/// An offscreen window for one take of one picture.
class Camera {
public:
    /// `stem` is the path of its files, without their endings.
    Camera(std::string stem, const Take& take);

    Language language() const { return _take.language; }
    /// For the engine, or the game, that the picture sets up.
    engine::testing::HeadlessOptions engineOptions();

    /// Writes the stage as it is now. A picture that saves several moments gives each a name.
    void save(const std::string& moment = {});

private:
    std::string _stem;
    Take _take;
    engine::Window _window;
};

/// A constant of this type adds a picture to the gallery:
///
///     const Picture kKit("kit", once(), [](Camera& camera) {
///         HeadlessEngine engine(camera.engineOptions());
///         ...
///         camera.save();
///     });
struct Picture {
    Picture(std::string name, Takes takes, std::function<void(Camera&)> shoot);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// The kit first, then the others in the order of their names.
    static const std::vector<const Picture*>& all();

    std::string name;
    Takes takes;
    std::function<void(Camera&)> shoot;
};

}  // namespace gallery
