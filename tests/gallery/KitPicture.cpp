#include "engine/scene/Layer.h"
#include "engine/ui/LayoutLoader.h"
#include "gallery/Picture.h"
#include "support/engine/BakedSheets.h"

namespace gallery {
namespace {

// Shows the root of a layout file, scaled to the height of the picture.
void shootSheet(Camera& camera, const std::string& layout) {
    engine::testing::HeadlessEngine headless(camera.engineOptions());
    engine::testing::loadBakedSheets();
    engine::Scene& scene = headless.showEmptyScene();
    engine::Widget* sheet = engine::loadLayoutNode(layout);
    sheet->setScale(scene.size().height / sheet->size().height);
    scene.addChild(sheet);
    camera.save();
}

const Picture kKit("kit", once({1707, 1785}), [](Camera& camera) { shootSheet(camera, "gallery/Kit.csb"); });
const Picture kControls("controls", once(),
                        [](Camera& camera) { shootSheet(camera, "gallery/Controls.csb"); });

}  // namespace
}  // namespace gallery
