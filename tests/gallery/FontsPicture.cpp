// Every font on the ground it is meant for, and what a label does with awkward text.

#include "engine/text/Label.h"
#include "gallery/Picture.h"

namespace gallery {
namespace {

using namespace engine;

constexpr Color kFelt = Color::hex(0x0B4F48);
constexpr Color kPaper = Color::hex(0xFBEFD3);
constexpr Color kPlate = Color::hex(0x2E1415);
constexpr Color kGold = Color::hex(0xFBC542);
constexpr Color kJade = Color::hex(0x0F9272);
constexpr Color kCinnabar = Color::hex(0xDC3223);
constexpr Color kIndigo = Color::hex(0x3559B8);
constexpr Color kPlum = Color::hex(0x7F2E97);
constexpr Color kGrey = Color::hex(0x7C7775);

// One cell of the font table: the file's name without folder and ending, a text in UTF-8, and the
// colour to put behind it.
struct Sample {
    std::string font;
    const char* text;
    Color ground;
};

const Sample kSamples[] = {
    {"title", "Thông báo 2", kCinnabar},
    {"button_gold", "Hạ bộ", kGold},
    {"button_jade", "Xếp", kJade},
    {"button_cinnabar", "Thoát", kCinnabar},
    {"button_indigo", "Tái lượt", kIndigo},
    {"button_plum", "Móm", kPlum},
    {"button_lacquer", "Ẩn Ễ Ặ", kPlate},
    {"button_grey", "Hạ bộ", kGrey},
    {"heading", "Cards in the hand", kFelt},
    {"money", "$248.500", kPlate},
    {"money_won", "+$45.000", kFelt},
    {"money_lost", "-$15.000", kFelt},
    {"money_cinnabar", "10K", kCinnabar},
    {"money_plum", "$2.450.000", kPlum},
    {"score_gold", "6", kGold},
    {"score_jade", "12", kJade},
    {"score_cinnabar", "48", kCinnabar},
    {"score_indigo", "26", kIndigo},
    {"score_grey", "0", kGrey},
    {"number", "15", kPlate},
    {"font_normal", "x2", kFelt},
    {"text", "Hãy chọn một lá", kPlate},
    {"text_outlined", "Đang chờ", kJade},
    {"name", "Hoàng Nam", kPlate},
    {"money_seat", "$50.000", kPlate},
    {"caption", "Phòng: 4 người", kPlate},
    {"caption_outlined", "Xếp hạng", kJade},
    {"heading_paper", "Bàn của bạn", kPaper},
    {"money_paper", "$12.500", kPaper},
    {"amount_paper", "100K", kPaper},
    {"rate_paper", "5.0 %", kPaper},
    {"text_paper", "Ván bài kết thúc", kPaper},
    {"text_paper_muted", "Tên của bạn", kPaper},
    {"caption_paper", "Mức của bạn", kPaper},
    {"warning_paper", "Cần $500K", kPaper},
};

// Centres a label on the position and returns it for further changes. The font's name becomes a
// path, so "title" loads ui/fonts/title.fnt.
Label* write(Node& scene, const std::string& font, std::string_view text, Vec2 position) {
    auto* label = create<Label>(text, "ui/fonts/" + font + ".fnt");
    label->setPosition(position);
    scene.addChild(label);
    return label;
}

// Draws the ground first and the label over it. The ground is placed by the corner of the box but
// the label by its centre, and setBox then holds the text to the size of the ground.
Label* show(Node& scene, const Sample& sample, const Rect& box, Wrap wrap = Wrap::None) {
    auto* ground = create<ColorLayer>(sample.ground);
    ground->setSize(box.size);
    ground->setPosition(box.origin);
    scene.addChild(ground);
    Label* label = write(scene, sample.font, sample.text, box.center());
    label->setBox(box.size, wrap);
    return label;
}

// Fills the upper part of the picture row by row, each font's name below its sample. Index 8 falls
// in row 1, column 2, so its box starts at 386, 514. The 35 samples take six rows, with room for
// one more; a 37th would start a row at a height of 164 and run into the paragraphs, which reach
// up to 205.
void showFonts(Node& scene) {
    constexpr int kColumns = 6;
    for (int index = 0; const Sample& sample : kSamples) {
        const int row = index / kColumns;
        // A column is 179 wide with a gap of 8; a row is 48 high and leaves 22 for the caption.
        const Rect box{{12.f + index % kColumns * 187, 584.f - row * 70}, {179, 48}};
        show(scene, sample, box);
        write(scene, "caption", sample.font, {box.center().x, box.bottom() - 10});
        ++index;
    }
}

// The same paragraph goes into three boxes of different width and height, whose tops all lie at
// 205, to compare wrapping, shrinking and alignment.
void showFitting(Node& scene) {
    const Sample paragraph{"text_paper", "Ván bài đã kết thúc, bạn được thưởng một hộp quà lớn.", kPaper};
    show(scene, paragraph, {{12, 110}, {240, 95}}, Wrap::Words)->setAlignment(HAlign::Left, VAlign::Top);
    show(scene, paragraph, {{260, 145}, {240, 60}}, Wrap::Words);
    show(scene, paragraph, {{508, 145}, {170, 60}}, Wrap::Words)->setAlignment(HAlign::Right);
    show(scene, {"name", "Nguyễn Thị Phương Thảo", kPlate}, {{260, 110}, {100, 28}});
    // Combining marks in both orders, a byte that is not valid UTF-8, an emoji and Cyrillic. The
    // comma after \xFF also ends the escape, which would swallow any hexadecimal digit that
    // followed.
    show(scene, {"text", "bo\u0323\u0302 Vie\u0302\u0323t, \xFF, 🀄, Привет", kPlate},
         {{368, 110}, {310, 28}});
}

// These labels stand directly on the scene's ground, without a box, so that scale, rotation,
// opacity and tint act on the text alone.
void showTransforms(Node& scene) {
    write(scene, "logo", "Quav", {120, 58});
    write(scene, "title", "Ù khan", {900, 140})->setScale(2.5f);
    write(scene, "button_jade", "Nghiêng", {330, 55})->setRotation(-15);
    write(scene, "money_won", "+$45.000", {490, 55})->setOpacity(128);
    write(scene, "font_normal", "x2", {610, 55})->setTint({255, 195, 81});
    write(scene, "text", "Thu nhỏ còn 85 %", {760, 55})->setScale(0.85f);
    write(scene, "text", "Thu nhỏ còn một nửa", {940, 55})->setScale(0.5f);
}

const Picture kFonts("fonts", once(), [](Camera& camera) {
    testing::HeadlessEngine engine(camera.engineOptions());
    Scene& scene = engine.showEmptyScene();
    // The same colour as the ground of the felt samples, whose boxes therefore show no edge.
    scene.addChild(create<ColorLayer>(kFelt));
    showFonts(scene);
    showFitting(scene);
    showTransforms(scene);
    camera.save();
});

}  // namespace
}  // namespace gallery
