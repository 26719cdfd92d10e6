/*
 * Collects jobs and completes their fingerprints as they come in, using the step code set last, so
 * beginStep must precede the jobs it covers.
 */
#include "bake/Plan.h"

#include <stdexcept>

namespace bake {

void Plan::add(Job job) {
    completeInputs(job);
    _jobs.push_back(std::move(job));
}

void Plan::addFile(const Path& source, const std::string& name, const std::string& bytes) {
    offer(name);
    add({.source = source, .inputs = Fingerprint().add(name).add(bytes), .make = [=](const Files&) {
             return Files{{name, bytes}};
         }});
}

void Plan::offer(const std::string& name) {
    if (!_names.insert(name).second) {
        throw std::runtime_error("\"" + name + "\" is made twice");
    }
}

void Plan::completeInputs(Job& job) const {
    job.inputs.add(_stepCode.hex()).add(job.source.lexically_relative(_sources).string());
    // A need is completed before its digest is folded in, so a change to an ingredient also
    // changes the job that uses it.
    for (Job& need : job.needs) {
        completeInputs(need);
        job.inputs.add(need.inputs.hex());
    }
}

}  // namespace bake
