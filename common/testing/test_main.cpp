#include "testing/run_tests.h"

// Every test binary runs headless and silent, inside a home of its own.
int main(int argc, char** argv) {
    return runTestsOn("offscreen", argc, argv);
}
