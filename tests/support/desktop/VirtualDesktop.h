#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "support/desktop/Process.h"

namespace quav {

/// An X server of its own, on a display that no other server has taken, with a mouse, a keyboard that has
/// some Vietnamese letters, and a screen that can be read. Whatever goes wrong throws. The server ends with
/// the object, however that ends.
class VirtualDesktop {
public:
    explicit VirtualDesktop(engine::PixelSize size);

    /// That command, changed to run on this desktop, with what a program that opens a window there needs.
    std::vector<std::string> on(std::vector<std::string> command) const;
    /// Runs that command on this desktop to its end, and gives what it printed.
    std::string run(const std::vector<std::string>& command) const;
    /// Without a window manager, nothing else gives a window the keyboard.
    void focusWindow(const std::string& title) const;

    void click(int x, int y) const;
    void pressKey(const std::string& keysym, int times = 1) const;
    void type(const std::string& text) const;

    engine::Image screen() const;

private:
    // Stopped in order, also when the desktop's constructor throws once it has started.
    struct Server : Process {
        using Process::Process;
        ~Server();
    };

    engine::PixelSize _size;
    engine::testing::TemporaryFolder _folder;
    Server _server;
    std::string _display;
};

}  // namespace quav
