#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bake/Errors.h"
#include "bake/Files.h"
#include "bake/Fingerprint.h"

namespace bake {

/// One piece of work, done on a worker thread, and only when no result with the same inputs is at hand.
struct Job {
    /// The file that an error is reported against.
    Path source;

    /// Everything that `make` reads. The source's name, the step's code and `needs` are added by the plan.
    Fingerprint inputs;

    /// Gets what `needs` made and returns the baked files. Throws to report a fault.
    std::function<Files(const Files& ingredients)> make;

    /// Jobs whose results feed this one and are not written out. They have no needs of their own.
    std::vector<Job> needs = {};
};

/// What the steps want made, and the names that the game will be able to ask for.
class Plan {
public:
    Plan(Path sources, Errors& errors) : _sources(std::move(sources)), _errors(errors) {}

    /// The assets/ folder.
    const Path& sources() const { return _sources; }

    /// Runs the planning of one source; what it throws is reported against that source, and planning goes on.
    void attempt(const Path& source, const std::function<void()>& work) { _errors.attempt(source, work); }

    void add(Job job);

    /// Offers and adds a file whose bytes are known already.
    void addFile(const Path& source, const std::string& name, const std::string& bytes);

    /// Declares a frame, picture, font or other asset, for later steps to check against. Throws on a repeat.
    void offer(const std::string& name);
    bool offers(const std::string& name) const { return _names.contains(name); }
    const std::set<std::string>& offered() const { return _names; }

    /// Jobs added from now on are done again when `code` changes.
    void beginStep(Fingerprint code) { _stepCode = std::move(code); }

    const std::vector<Job>& jobs() const { return _jobs; }

private:
    void completeInputs(Job& job) const;

    Path _sources;
    Errors& _errors;
    Fingerprint _stepCode;
    std::set<std::string> _names;
    std::vector<Job> _jobs;
};

}  // namespace bake
