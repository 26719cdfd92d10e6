/*
 * Creates one node from its layout data, without its children. The type name picks a maker, which
 * creates the object and applies the properties of its class, base class first; then come the
 * properties shared by all nodes, the pins and the loops. That order matters, because class
 * settings act as defaults that the pins read later may replace. Properties are looked up by key
 * at each use, and a missing one gives the fallback named there.
 */
#include "engine/ui/LayoutProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Adds pins, loops and cloning to a sprite, which is no widget and would otherwise fail the cast
// to LayoutPart.
class LayoutSprite : public Sprite, public LayoutPart {
public:
    Node* copyAlone() const override {
        auto* copy = create<LayoutSprite>();
        copy->copySpriteProperties(*this);
        copy->copyNodeProperties(*this);
        copy->pins = pins;
        copy->tracks = tracks;
        return copy;
    }
};

// Wraps a particle system in a widget so that it can be pinned and cloned like other parts.
class ParticleView : public Widget {
public:
    // A layout's sparks are part of its scenery, and so are ornaments.
    explicit ParticleView(std::string file) : _file(std::move(file)) {
        auto* particles = create<ParticleSystem>(_file);
        particles->setAmbient(true);
        addChild(particles);
    }

    Node* copyAlone() const override {
        // The constructor gives the copy a particle system of its own, which is why the file name
        // is kept.
        auto* copy = create<ParticleView>(_file);
        copy->copyFrom(*this);
        return copy;
    }

private:
    std::string _file;
};

// Reads a node's properties, giving the fallback for those it does not have.
class Properties {
public:
    // Holds a reference, so the data must outlive this object.
    explicit Properties(const LayoutData& data) : _data(data) {}

    const LayoutProperty* find(std::string_view key) const { return _data.find(key); }
    std::string text(std::string_view key) const { return find(key) ? find(key)->text : ""; }
    // The fallback is for a missing property only. One that is present but too short gives 0 for
    // the rest: a "scale" holding just 2 is read by `pair` as (2, 0), not (2, 1).
    float number(std::string_view key, float fallback = 0, size_t index = 0) const {
        return find(key) ? find(key)->number(index) : fallback;
    }
    int whole(std::string_view key, int fallback = 0) const {
        // Cuts off the fraction, so 2.9 becomes 2. Decoded numbers are at most a million in size
        // and fit an int.
        return static_cast<int>(number(key, static_cast<float>(fallback)));
    }
    // Goes through `whole`, so 0.5 counts as false here, while LayoutProperty::flag takes it as
    // true.
    bool flag(std::string_view key, bool fallback = false) const { return whole(key, fallback) != 0; }
    Vec2 pair(std::string_view key, Vec2 fallback) const {
        return {number(key, fallback.x), number(key, fallback.y, 1)};
    }
    Size size(std::string_view key) const { return {number(key), number(key, 0, 1)}; }
    Insets insets(std::string_view key) const {
        return {.left = number(key),
                .top = number(key, 0, 1),
                .right = number(key, 0, 2),
                .bottom = number(key, 0, 3)};
    }
    Color color(std::string_view key, Color fallback) const {
        const auto channel = [&](size_t index) {
            // Channels are expected to be 0 to 255, as the cast keeps just the low eight bits.
            // With three numbers the fourth channel is 0.
            return static_cast<std::uint8_t>(std::lround(number(key, 0, index)));
        };
        return find(key) ? Color{channel(0), channel(1), channel(2), channel(3)} : fallback;
    }
    Picture picture(std::string_view key) const {
        Picture picture;
        picture.setFrame(text(key));
        return picture;
    }

private:
    const LayoutData& _data;
};

template <class Value>
Value choose(std::string_view name, Value fallback,
             std::initializer_list<std::pair<std::string_view, Value>> choices) {
    // An unknown name and a missing one are treated alike: both give the fallback.
    const auto found = std::ranges::find(choices, name, &std::pair<std::string_view, Value>::first);
    return found == choices.end() ? fallback : found->second;
}

void configure(LayoutSprite& sprite, const Properties& given) {
    if (given.find("frame")) {
        sprite.setPicture(given.text("frame"));
    }
}

void configure(Widget& widget, const Properties& given) {
    // The fallback is the current value, so buttons and check boxes, touchable from their
    // constructors, stay so unless the layout says otherwise.
    widget.setTouchable(given.flag("touchable", widget.isTouchable()));
    widget.setSwallowsTouches(given.flag("swallow", true));
}

void configure(ImageView& image, const Properties& given) {
    // The cast selects the base class's overload; without it this function would call itself
    // forever.
    configure(static_cast<Widget&>(image), given);
    // The size pins from the layout are not read yet, so the widget can still take the picture's
    // size here.
    image.setFrame(given.text("frame"));
    image.setFit(choose(given.text("fit"), Fit::Stretch,
                        {{"contain", Fit::Contain},
                         {"cover", Fit::Cover},
                         {"height", Fit::Height},
                         {"corners", Fit::Corners}}));
}

void configure(Panel& panel, const Properties& given) {
    configure(static_cast<ImageView&>(panel), given);
    // Makes a panel fill its parent by default. readPins runs later and replaces this if the
    // layout gives a "size".
    panel.pins.width = panel.pins.height = Pin(1, 0);
    panel.setBackground(given.color("background", kTransparent));
    // Set only when given, so that the classes built on Panel keep their own default.
    if (given.find("clip")) {
        panel.setClipping(given.flag("clip"));
    }
}

void configure(Text& text, const Properties& given) {
    configure(static_cast<Widget&>(text), given);
    text.setFontSize(given.number("fontSize"));
    text.setFont(given.text("font"));
    text.setAlignment(
        choose(given.text("align"), HAlign::Center, {{"left", HAlign::Left}, {"right", HAlign::Right}}),
        choose(given.text("valign"), VAlign::Center, {{"top", VAlign::Top}, {"bottom", VAlign::Bottom}}));
    if (!given.flag("wrap", true)) {
        text.setWrap(Wrap::None);
    }
    text.setMaxWidth(given.number("maxWidth"));
    text.setText(given.text("text"));
}

void configure(TextField& field, const Properties& given) {
    configure(static_cast<Text&>(field), given);
    // A negative length is raised to 0.
    field.setMaxLength(std::max(0, given.whole("maxLength")));
}

void configure(Button& button, const Properties& given) {
    configure(static_cast<ImageView&>(button), given);
    button.setFrames(given.text("frame"), given.text("pressed"), given.text("disabled"));
    button.setPressedDrop(given.number("pressedDrop"));
    button.setPressScale(given.flag("pressScale"));
    button.setDisabledFont(given.text("disabledFont"));
}

void configure(CheckBox& box, const Properties& given) {
    configure(static_cast<ImageView&>(box), given);
    box.setMark(given.text("mark"));
    box.setSelected(given.flag("selected"));
}

void configure(Slider& slider, const Properties& given) {
    configure(static_cast<ImageView&>(slider), given);
    slider.setLook({given.picture("fill"), given.picture("thumb"), given.insets("fillInset"),
                    given.number("travelInset")});
    slider.setPercent(given.whole("percent"));
}

void configure(ScrollView& view, const Properties& given) {
    configure(static_cast<Panel&>(view), given);
    // Any other value, or none, leaves the direction the view was created with.
    if (given.text("direction") == "horizontal") {
        view.setDirection(ScrollDirection::Horizontal);
    }
    if (given.find("bounce")) {
        view.setBounce(given.flag("bounce"));
    }
    view.setInnerSize(given.size("innerSize"));
}

void configure(ListView& list, const Properties& given) {
    configure(static_cast<ScrollView&>(list), given);
    list.setSpacing(
        {given.number("spacing"), given.number("padding"),
         choose(given.text("gravity"), Gravity::Center, {{"start", Gravity::Start}, {"end", Gravity::End}})});
}

// The overload is chosen by the static type T. A class without one of its own, such as PageView,
// gets that of its nearest base, here the one for its scrolling or panel ancestor.
template <class T>
Node* make(const Properties& given) {
    T* node = create<T>();
    configure(*node, given);
    return node;
}

// Calls no `configure`, so "touchable" and "swallow" have no effect on particles.
Node* makeParticles(const Properties& given) {
    return create<ParticleView>(given.text("file"));
}

void readLook(Node& node, const Properties& given) {
    node.setName(given.text("name"));
    // Without a "tag" the node keeps its initial one, whereas the settings below are written in
    // any case, with their fallbacks.
    if (given.find("tag")) {
        node.setTag(given.whole("tag"));
    }
    node.setZOrder(given.whole("z"));
    node.setAnchor(given.pair("anchor", kAnchorCenter));
    node.setScales(given.pair("scale", {1, 1}));
    node.setRotation(given.number("rotation"));
    node.setVisible(given.flag("visible", true));
    node.setOpacity(given.whole("opacity", kOpaque));
    node.setTint(given.color("color", kWhite));
    // The defaults differ: opacity is passed down unless switched off, tint only when switched on.
    node.setCascadeOpacity(given.flag("cascadeOpacity", true));
    node.setCascadeTint(given.flag("cascadeColor"));
}

void readPins(Pins& pins, const Properties& given) {
    // "at" holds two numbers for x, then two for y: (0.5, 10, 1, -20) gives Pin(0.5, 10) and
    // Pin(1, -20). Without it both pins use the centre with 0 as the second number.
    pins.x = Pin(given.number("at", kAnchorCenter.x), given.number("at", 0, 1));
    pins.y = Pin(given.number("at", kAnchorCenter.y, 2), given.number("at", 0, 3));
    // Without a "size" the pins keep what `configure` gave them, which is how a panel goes on
    // filling its parent.
    if (const LayoutProperty* size = given.find("size")) {
        pins.width = Pin(size->number(0), size->number(1));
        pins.height = Pin(size->number(2), size->number(3));
    }
    pins.maxSize = given.size("maxSize");
}

Track readTrack(const LayoutProperty& loop, bool linear) {
    using enum Track::Property;
    Track track;
    // An unknown name falls back to X.
    track.property =
        choose(loop.text, X, {{"y", Y}, {"rotation", Rotation}, {"scale", Scale}, {"opacity", Opacity}});
    track.linear = linear;
    // Numbers are taken in pairs: (0, 5, 1, 10) makes the keys {0, 5} and {1, 10}. An odd last
    // number is paired with 0.
    for (size_t at = 0; at < loop.numbers.size(); at += 2) {
        track.keys.push_back({loop.number(at), loop.number(at + 1)});
    }
    return track;
}

}  // namespace

Node* createLayoutNode(const LayoutData& data) {
    using Maker = Node* (*)(const Properties&);
    // An unknown type becomes a plain widget, so its children are still built. Maker is spelled
    // out because the names of function templates give the compiler no type to deduce.
    const Maker maker = choose<Maker>(data.type, make<Widget>,
                                      {{"panel", make<Panel>},
                                       {"image", make<ImageView>},
                                       {"sprite", make<LayoutSprite>},
                                       {"particles", makeParticles},
                                       {"text", make<Text>},
                                       {"button", make<Button>},
                                       {"checkBox", make<CheckBox>},
                                       {"slider", make<Slider>},
                                       {"textField", make<TextField>},
                                       {"scroll", make<ScrollView>},
                                       {"list", make<ListView>},
                                       {"pages", make<PageView>}});
    const Properties given(data);
    Node* node = maker(given);
    // Each maker must return a LayoutPart; for any other node this cast throws.
    auto& part = dynamic_cast<LayoutPart&>(*node);
    readLook(*node, given);
    readPins(part.pins, given);
    // Goes through the whole list, since a node may have several "loop" entries and `find` would
    // give just the first. "linearLoop" applies to all of them.
    for (const LayoutProperty& property : data.properties) {
        if (property.key == "loop") {
            part.tracks.push_back(readTrack(property, given.flag("linearLoop")));
        }
    }
    return node;
}

}  // namespace engine
