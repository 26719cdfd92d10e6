#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Handle<Ref>>& frameObjects() {
    // Never destroyed: a static handle may let go of its object after the other statics are gone.
    static auto* objects = new std::vector<Handle<Ref>>;
    return *objects;
}

}  // namespace

void Ref::dropReference() {
    if (--_references == 0) {
        // A handle taken and dropped by the destructor must not delete the object again.
        _references = 1;
        delete this;
    }
}

void keepUntilFrameEnd(Ref* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // A destructor may hand over further objects.
    while (!frameObjects().empty()) {
        std::exchange(frameObjects(), {});
    }
}

}  // namespace engine
