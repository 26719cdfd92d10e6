/*
 * Plans the baking of the SVG pictures under art/. The sheet list and the shared parts are read
 * first, because a picture is completed from the parts and sorted by the sheets. Each picture then
 * becomes either a loose PNG job or a need of the job that packs its sheet. Drawing and packing
 * wait until a job's make function runs; planning itself handles only text.
 */
#include <algorithm>
#include <stdexcept>

#include "bake/Json.h"
#include "bake/Steps.h"
#include "bake/art/Family.h"
#include "bake/art/Parts.h"
#include "bake/art/Sheet.h"

namespace bake {
namespace {

struct Sheet {
    std::string name;
    std::vector<std::string> folders;
    std::vector<Job> frames;
};

std::vector<Sheet> readSheets(const Path& path) {
    const std::runtime_error badShape("expected an object that gives each sheet a list of folders");
    const rapidjson::Document document = readJson(path);
    if (!document.IsObject()) {
        throw badShape;
    }
    std::vector<Sheet> sheets;
    for (const auto& [name, folders] : document.GetObject()) {
        if (!folders.IsArray() || !std::ranges::all_of(folders.GetArray(), &rapidjson::Value::IsString)) {
            throw badShape;
        }
        Sheet& sheet = sheets.emplace_back(Sheet{name.GetString(), {}, {}});
        for (const auto& folder : folders.GetArray()) {
            // The slash keeps a folder "hero" from claiming "heroes/a.png".
            sheet.folders.push_back(folder.GetString() + std::string("/"));
        }
    }
    return sheets;
}

// The markers are known only once the picture is drawn, so this check runs inside the job and not
// during planning.
std::string encodeLoose(const Picture& picture) {
    if (picture.bleed != 0 || picture.insets || picture.tiled) {
        throw std::runtime_error("only the frames of a sheet can have data-bleed, data-slice or data-tile");
    }
    return picture.bitmap.toPng();
}

class ArtPlanner {
public:
    explicit ArtPlanner(Plan& plan) : _plan(plan), _folder(plan.sources() / "art") {}

    void run() {
        const Path sheetList = _folder / "sheets.json";
        // If the list is faulty, _sheets stays empty and planning goes on with every picture
        // loose.
        _plan.attempt(sheetList, [&] { _sheets = readSheets(sheetList); });
        for (const Path& source : listFiles(_folder / "parts", ".svg")) {
            forEachVariant(source, [&](const Variant& variant) { _parts.addFrom(variant.svg); });
        }
        for (const Path& source : listFiles(_folder, ".svg")) {
            // Only the first folder counts: "parts/a.svg" is skipped here, while "ui/parts/a.svg"
            // is a picture.
            if (*source.lexically_relative(_folder).begin() != "parts") {
                forEachVariant(source, [&](const Variant& variant) { addPicture(source, variant); });
            }
        }
        // Last, because addSheet moves out the frames that the loop above has gathered.
        for (Sheet& sheet : _sheets) {
            addSheet(sheet);
        }
    }

private:
    void forEachVariant(const Path& source, const std::function<void(const Variant&)>& visit) {
        // One attempt spans the whole family, so a variant that throws also ends the visits to
        // those after it.
        _plan.attempt(source,
                      [&] { std::ranges::for_each(expandFamily(source, _folder / "tables"), visit); });
    }

    // The first match in the order of the list wins; null means a loose picture. The pointer stays
    // valid because _sheets does not grow once it is read.
    Sheet* sheetOf(const std::string& name) {
        const auto found = std::ranges::find_if(_sheets, [&](const Sheet& sheet) {
            return std::ranges::any_of(sheet.folders,
                                       [&](const auto& folder) { return name.starts_with(folder); });
        });
        return found == _sheets.end() ? nullptr : &*found;
    }

    void addPicture(const Path& source, const Variant& variant) {
        // For "ui/button.svg", a variant "red" gives "ui/red.png" and "../hud/red" gives
        // "hud/red.png". Normalizing matters because sheetOf compares the start of the name.
        const std::string name =
            source.lexically_relative(_folder).replace_filename(variant.name + ".png").lexically_normal();
        _plan.offer(name);
        const std::string svg = _parts.complete(variant.svg);
        Sheet* sheet = sheetOf(name);
        const auto encode = sheet != nullptr ? cutFrame : encodeLoose;
        // The last word of the inputs makes a picture that moves into or out of a sheet bake
        // again, as the same SVG is encoded differently.
        Job job{.source = source,
                .inputs = Fingerprint().add(name).add(svg).add(sheet != nullptr ? "frame" : "loose"),
                .make = [=](const Files&) {
                    return Files{{name, encode(drawPicture(svg))}};
                }};
        if (sheet != nullptr) {
            sheet->frames.push_back(std::move(job));
        } else {
            _plan.add(std::move(job));
        }
    }

    void addSheet(Sheet& sheet) {
        _plan.offer(sheet.name + ".plist");
        // The inputs can be left empty: the plan adds the sheet's path and the fingerprint of each
        // frame.
        _plan.add({.source = _folder / sheet.name,
                   .inputs = {},
                   .make = [name = sheet.name](const Files& frames) { return packSheet(name, frames); },
                   .needs = std::move(sheet.frames)});
    }

    Plan& _plan;
    Path _folder;
    Parts _parts;
    std::vector<Sheet> _sheets;
};

}  // namespace

void planArt(Plan& plan) {
    ArtPlanner(plan).run();
}

}  // namespace bake
