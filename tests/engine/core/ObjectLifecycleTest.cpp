#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
TEST(Dummy, Builds) { TestRuntime rt; rt.stepFrames(1); }
