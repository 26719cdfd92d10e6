// `quav_fuzz_seeds FOLDER` writes the sample as the fuzzers' first inputs, a few entries to a file.

#include <cstdlib>

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "hostile/tour/Sample.h"

int main(int argc, char** argv) {
    using namespace quav::hostile;
    constexpr std::size_t kFiles = 12;
    if (argc != 2 || !engine::createFolder(argv[1])) {
        fmt::print(stderr, "usage: quav_fuzz_seeds FOLDER\n");
        return EXIT_FAILURE;
    }
    for (std::size_t file = 0; file < kFiles; ++file) {
        std::vector<Entry> entries;
        for (std::size_t index = file; index < sample().size(); index += kFiles) {
            entries.push_back(sample()[index]);
        }
        if (!engine::writeFile(fmt::format("{}/{}.txt", argv[1], file), toText(entries))) {
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
