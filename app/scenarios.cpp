// Plays scenario files headless and tells which passed.
//
//   quorvale-scenarios FILE...
#include <cstdio>

#include "headless/Scenario.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    int passed = 0, failed = 0;
    for (int i = 1; i < argc; ++i) {
        ScenarioOutcome r = runScenarioFile(argv[i]);
        if (r.passed) {
            ++passed;
            std::printf("PASS %s\n", argv[i]);
        } else {
            ++failed;
            std::printf("FAIL %s:%d: %s\n", argv[i], r.line, r.message.c_str());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // The exit status is 2 when no file was given, 1 when at least one scenario failed and 0 when
    // all passed. A failed scenario does not keep the later files from running.
    return failed == 0 ? 0 : 1;
}
