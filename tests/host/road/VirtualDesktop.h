#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/desktop/Process.h"

namespace quav {

/// An X server of its own, with a mouse, a keyboard that has some Vietnamese letters, and a screen that can
/// be read. Whatever goes wrong throws.
class VirtualDesktop {
public:
    explicit VirtualDesktop(engine::PixelSize size);
    ~VirtualDesktop();

    /// That command, changed to run on this desktop.
    std::vector<std::string> on(std::vector<std::string> command) const;
    /// Without a window manager, nothing else gives a window the keyboard.
    void focusWindow(const std::string& title) const;

    void click(int x, int y) const;
    void pressKey(const std::string& keysym, int times = 1) const;
    void type(const std::string& text) const;

    engine::Image screen() const;

private:
    void run(const std::vector<std::string>& command) const;

    engine::PixelSize _size;
    engine::testing::TemporaryFolder _folder;
    Process _server;
    std::string _display;
};

}  // namespace quav
