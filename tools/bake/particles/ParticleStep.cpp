/*
 * Checks each particle description and adds it to the plan with its text unchanged under a .plist
 * name. The check asks the plan for the picture at once, so pictures must be offered before
 * planParticles runs.
 */
#include <stdexcept>

#include <pugixml.hpp>

#include "bake/Steps.h"

namespace bake {
namespace {

void check(const std::string& description, const Plan& plan) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(description.c_str()); !result) {
        throw std::runtime_error(result.description());
    }
    // pugixml gives an empty string when the element or the attribute is missing, so no separate
    // test is needed before asking the plan.
    const std::string picture = document.child("particles").attribute("picture").value();
    if (!plan.offers(picture)) {
        throw std::runtime_error("<particles> names the unknown picture \"" + picture + "\"");
    }
}

}  // namespace

void planParticles(Plan& plan) {
    const Path folder = plan.sources() / "particles";
    for (const Path& source : listFiles(folder, ".xml")) {
        plan.attempt(source, [&] {
            const std::string name = source.lexically_relative(folder).replace_extension(".plist");
            const std::string description = readFile(source);
            // Comes before addFile, so a description that is refused adds no file.
            check(description, plan);
            plan.addFile(source, name, description);
        });
    }
}

}  // namespace bake
