#pragma once

#include <gmock/gmock.h>

#include "bake/layout/LayoutCompiler.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "support/engine/EngineTest.h"

namespace engine::testing {

/// Compiles a layout for which every asset exists but those named "missing...".
inline LayoutData compileLayout(const std::string& json) {
    rapidjson::Document source;
    source.Parse(json.c_str());
    EXPECT_FALSE(source.HasParseError()) << json;
    const bake::layout::LayoutCompiler compiler(
        [](const std::string& name) { return !name.starts_with("missing"); });
    return compiler.compile(std::move(source));
}

/// An empty scene in which a test builds its layout from JSON, and a log for its handlers.
class WidgetFixture : public EngineTest {
protected:
    /// Shows the nodes in a panel of 800 x 600 at the origin.
    Widget* show(const std::string& children) {
        Widget* top = buildLayout(compileLayout(R"({"size": [800, 600], "children": [)" + children + "]}"));
        scene.addChild(top);
        return top;
    }

    std::function<void()> note(const std::string& word) {
        return [this, word] { _log += (_log.empty() ? "" : " ") + word; };
    }

    /// What has been noted since the last call.
    std::string takeLog() { return std::exchange(_log, {}); }

private:
    std::string _log;
};

}  // namespace engine::testing
