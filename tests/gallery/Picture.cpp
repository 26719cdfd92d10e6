/*
 * Keeps the program's list of pictures and takes them: a Camera renders one take in an offscreen
 * window and writes it as PNG files. Each Picture enters its own address into one shared list
 * while it is constructed, so constants in other files need no central table.
 */
#include "gallery/Picture.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace gallery {
namespace {

// A local static exists from the first call on, so pictures can register in whatever order their
// files are initialised.
std::vector<const Picture*>& registered() {
    static std::vector<const Picture*> pictures;
    return pictures;
}

// The kit leads, as every screen is made of its parts.
std::pair<bool, std::string_view> placeInGallery(const Picture* picture) {
    // False sorts before true: {false, "kit"} comes ahead of {true, "bonus"}, and the rest compare
    // by name.
    return {picture->name != "kit", picture->name};
}

}  // namespace

Takes once(engine::PixelSize size) {
    return {{"", size}};
}

Takes everyScreen() {
    const std::pair<std::string, Language> languages[] = {{"-vi", Language::Vietnamese},
                                                          {"-en", Language::English}};
    const std::pair<std::string, engine::PixelSize> screens[] = {
        {"-4x3", {1280, 960}}, {"-16x9", {1707, 960}}, {"-20x9", {2133, 960}}};
    Takes takes;
    for (const auto& [code, language] : languages) {
        for (const auto& [ratio, size] : screens) {
            takes.push_back({code + ratio, size, language});
        }
    }
    return takes;
}

Camera::Camera(std::string stem, const Take& take)
    : _stem(std::move(stem)), _take(take), _window({.size = take.size, .offscreen = true}) {}

engine::testing::HeadlessOptions Camera::engineOptions() {
    return {.frameSize = _window.frameSize(), .graphics = &_window.graphics()};
}

void Camera::save(const std::string& moment) {
    // Stem "out/confirm", moment "small" and suffix "-en-4x3" give "out/confirm-small-en-4x3.png";
    // an empty moment adds no dash.
    const std::string path = _stem + (moment.empty() ? "" : "-" + moment) + _take.suffix + ".png";
    if (!_window.capture().savePng(path)) {
        throw std::runtime_error("cannot write " + path);
    }
    std::puts(path.c_str());
}

Picture::Picture(std::string name, Takes takes, std::function<void(Camera&)> shoot)
    : name(std::move(name)), takes(std::move(takes)), shoot(std::move(shoot)) {
    // The list holds this address, so a picture must stay where it is and outlive the list's
    // users.
    registered().insert(std::ranges::upper_bound(registered(), placeInGallery(this), {}, placeInGallery),
                        this);
}

const std::vector<const Picture*>& Picture::all() {
    return registered();
}

}  // namespace gallery
