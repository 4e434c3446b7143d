/*
 * Checks that the advertising id is a lower-case version 4 UUID, stays the same within one runtime
 * and differs in the next, which stands for another install.
 */
#include "platform/android/AdvertisingId.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <regex>

TEST(AdvertisingId, IsARandomUuidKeptForTheInstall) {
    std::string first;
    {
        TestRuntime rt;
        first = AdvertisingId::get();
        EXPECT_TRUE(
            std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << first;
        EXPECT_EQ(AdvertisingId::get(), first);
    }
    TestRuntime other;  // another install
    EXPECT_NE(AdvertisingId::get(), first);
}
