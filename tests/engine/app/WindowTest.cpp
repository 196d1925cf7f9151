#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Window.h"
#include "support/basics/TempDir.h"

namespace engine {
namespace {

// What GL runs on is asked once for a machine: the answer kept holds until what it depends on changes.
TEST(GlCheck, AnAnswerKeptHoldsUntilTheMachineChanges) {
    const support::TempDir folder;
    const std::string file = folder.path("data/gl-check.txt");
    const std::string key = glCheck::machineKey();
    EXPECT_EQ(glCheck::recalled(file, key), std::nullopt);
    glCheck::remember(file, key, true);
    EXPECT_EQ(glCheck::recalled(file, key), true);
    glCheck::remember(file, key, false);
    EXPECT_EQ(glCheck::recalled(file, key), false);
    EXPECT_EQ(glCheck::recalled(file, key + " another driver"), std::nullopt);
    folder.write("data/gl-check.txt", key + "\nperhaps\n");
    EXPECT_EQ(glCheck::recalled(file, key), std::nullopt);

    ASSERT_EQ(setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1), 0);
    EXPECT_NE(glCheck::machineKey(), key) << "a setting that chooses another GL driver asks again";
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    EXPECT_EQ(glCheck::machineKey(), key);
}

}  // namespace
}  // namespace engine
