#include "bake/Steps.h"

namespace bake {
namespace {

struct Step {
    const char* codeFolder;
    void (*plan)(Plan&);
};

// A step can check names against what the steps before it offer.
constexpr Step kSteps[] = {
    {"art", planArt},   {"fonts", planFonts},    {"particles", planParticles},
    {"data", planData}, {"layout", planLayouts}, {"sound", planSounds},
};

}  // namespace

void planAll(Plan& plan, const Path& code) {
    for (const Step& step : kSteps) {
        plan.beginStep(Fingerprint().addFolder(code / step.codeFolder));
        plan.attempt(plan.sources(), [&] { step.plan(plan); });
    }
}

}  // namespace bake
