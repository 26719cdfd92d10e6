// What libFuzzer calls in both fuzzers, besides their tour.

#include <cstdint>

#include "hostile/fuzz/Mutator.h"

// Comes with libFuzzer, so it is only declared here.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr int kBlindOdds = 5;
    quav::test::Dice dice(seed);
    if (!dice.oneIn(kBlindOdds)) {
        char* text = reinterpret_cast<char*>(data);
        // A mutant too long for the buffer is dropped for a blind change, not cut short. The size
        // returned is that of the new input.
        if (const std::string mutant = quav::hostile::mutate({text, size}, dice); mutant.size() <= maxSize) {
            return mutant.copy(text, maxSize);
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
