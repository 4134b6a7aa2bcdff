/*
 * Loads the C math library and a path that does not exist, and checks lookup by name, the state
 * after closing and the error text.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedLibrary, ExportsAreBoundByName) {
    platform::SharedLibrary lib;
    ASSERT_TRUE(lib.Open("libm.so.6")) << lib.Error();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(lib.Bind("cos", cosine));
    EXPECT_DOUBLE_EQ(1.0, cosine(0.0));
    int (*missing)() = nullptr;
    EXPECT_FALSE(lib.Bind("no_such_export_here", missing));
    EXPECT_EQ(nullptr, missing);
    // From here on cosine must not be called, as its code may be unmapped.
    lib.Close();
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_EQ(nullptr, lib.Symbol("cos"));
}

TEST(SharedLibrary, AMissingLibrarySaysWhy) {
    platform::SharedLibrary lib;
    EXPECT_FALSE(lib.Open("/no/such/ROREDO.so"));
    EXPECT_FALSE(lib.Error().empty());
    EXPECT_FALSE(lib.IsOpen());
}

}  // namespace
