// A fuzz target that reads the byte just past its input. The sanitizer build's
// replay must report that read, as libFuzzer does: ctest runs the replay with
// this target and expects the report.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    volatile std::uint8_t past = data[size];
    (void)past;
    return 0;
}
