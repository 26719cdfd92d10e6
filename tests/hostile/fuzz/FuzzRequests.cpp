/*
 * Plays each input of libFuzzer through the tour of requests.
 */
#include <cstdint>

#include "hostile/tour/Tours.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quav::hostile::tourRequests({reinterpret_cast<const char*>(data), size});
    return 0;
}
