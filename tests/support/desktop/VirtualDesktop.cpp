#include "support/desktop/VirtualDesktop.h"

#include <csignal>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "support/engine/RealTime.h"

namespace quav {
namespace {

// For a letter that no key has, xdotool borrows a key for an instant, and a slow program misses that.
constexpr const char* kKeyboard = R"(xkb_keymap {
    xkb_keycodes { include "evdev" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols {
        include "pc+us"
        replace key <AE01> { [ agrave ] };
        replace key <AE02> { [ U1EC7 ] };
        replace key <AE03> { [ U0110 ] };
    };
};)";

constexpr std::size_t kBytesPerPixel = 4;

// What the system's libraries keep to the end, once a program has opened a window on X11, is no leak.
constexpr const char* kSystemLeaks = "LSAN_OPTIONS=print_suppressions=0:suppressions=" QUAV_SOURCE_FOLDER
                                     "/tests/support/desktop/system-leaks.txt";

}  // namespace

VirtualDesktop::VirtualDesktop(engine::PixelSize size)
    : _size(size),
      _server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-nocursor", "-r", "-fbdir",
               _folder.path(), "-screen", "0", fmt::format("{}x{}x24", size.width, size.height)}) {
    // The server picks a free display, and writes its number once it takes connections.
    if (!engine::testing::waitUntil([this] { return _server.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + _server.errors());
    }
    _display = fmt::format(":{}", std::stoi(_server.output()));

    const std::string keyboard = _folder.path() + "/keyboard.xkb";
    engine::writeFile(keyboard, kKeyboard);
    run({"xkbcomp", keyboard, _display});
}

VirtualDesktop::Server::~Server() {
    // A killed server would leave its socket behind.
    stopWith(SIGTERM);
}

std::vector<std::string> VirtualDesktop::on(std::vector<std::string> command) const {
    command.insert(command.begin(), {"DISPLAY=" + _display, "SDL_VIDEODRIVER=x11", "LC_ALL=C.UTF-8",
                                     "XMODIFIERS=@im=none", kSystemLeaks});
    return command;
}

std::string VirtualDesktop::run(const std::vector<std::string>& command) const {
    Process tool(on(command));
    if (tool.exitStatus() != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), tool.errors()));
    }
    return tool.output();
}

void VirtualDesktop::focusWindow(const std::string& title) const {
    run({"xdotool", "search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
}

void VirtualDesktop::click(int x, int y) const {
    run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualDesktop::pressKey(const std::string& keysym, int times) const {
    run({"xdotool", "key", "--repeat", std::to_string(times), keysym});
}

void VirtualDesktop::type(const std::string& text) const {
    run({"xdotool", "type", text});
}

engine::Image VirtualDesktop::screen() const {
    // The server keeps its screen in this file: a header, then the rows as blue, green, red and a spare byte.
    const std::string file = engine::readFile(_folder.path() + "/Xvfb_screen0").value();
    const std::size_t pixels = static_cast<std::size_t>(_size.width) * _size.height;
    const auto* bytes =
        reinterpret_cast<const std::uint8_t*>(&file.at(file.size() - pixels * kBytesPerPixel));
    engine::Image image(_size);
    for (std::size_t i = 0; i < pixels; ++i, bytes += kBytesPerPixel) {
        image.data()[i] = {bytes[2], bytes[1], bytes[0], 255};
    }
    return image;
}

}  // namespace quav
