/*
 * Plans a job for each file under the data folder that passes it on unchanged, named by its path
 * from the sources. JSON is parsed only as a check.
 */
#include "bake/Json.h"
#include "bake/Steps.h"

namespace bake {

void planData(Plan& plan) {
    for (const Path& source : listFiles(plan.sources() / "data")) {
        const std::string name = source.lexically_relative(plan.sources());
        plan.offer(name);
        plan.add({.source = source, .inputs = Fingerprint().addFile(source), .make = [=](const Files&) {
                      if (source.extension() == ".json") {
                          readJson(source);
                      }
                      return Files{{name, readFile(source)}};
                  }});
    }
}

}  // namespace bake
