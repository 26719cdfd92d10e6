#include "bake/Json.h"
#include "bake/Steps.h"
#include "bake/layout/LayoutCompiler.h"

namespace bake {

void planLayouts(Plan& plan) {
    const Path folder = plan.sources() / "layouts";
    layout::LayoutCompiler compiler([&](const std::string& name) { return plan.offers(name); });
    for (const Path& source : listFiles(folder / "styles", ".json")) {
        plan.attempt(source, [&] { compiler.addStyles(readJson(source)); });
    }
    for (const Path& source : listFiles(folder, ".json")) {
        const std::string name = source.lexically_relative(folder).replace_extension(".csb");
        if (name.starts_with("styles/")) {
            continue;
        }
        // Compiling is quick and depends on every style and asset name, so it is done each time.
        plan.attempt(source,
                     [&] { plan.addFile(source, name, compiler.compile(readJson(source)).encode()); });
    }
}

}  // namespace bake
