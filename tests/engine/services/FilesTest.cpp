/*
 * The tests run the file functions on real temporary folders, with pipes, links and a concurrent
 * writer among the cases. The assets folder and the writable path are settings of the whole
 * process, so the tests that change them set them back to empty.
 */
#include "engine/services/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "support/basics/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, NamesAreLookedUpAmongTheAssetsBesideTheExecutable) {
    const support::TempDir dir;
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    const std::string path = dir.write("music/x.bin", bytes);

    files::setAssetsDir(dir.path("music"));
    EXPECT_EQ(files::read("x.bin"), bytes);
    // An empty name brings back the default folder beside the executable, where x.bin is not
    // found; a full path is read whatever the folder.
    files::setAssetsDir("");
    EXPECT_EQ(files::assetsDir(), (fs::canonical("/proc/self/exe").parent_path() / "assets/").string());
    EXPECT_FALSE(files::exists("x.bin"));
    EXPECT_EQ(files::read(path), bytes);
}

TEST(FilesTest, OnlyRegularFilesAreRead) {
    const support::TempDir dir;
    // Opening a pipe that has no writer would block, so the kind of file must be checked before it
    // is read.
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    for (const auto& path : {dir.path(), dir.path("pipe"), dir.path("absent")}) {
        EXPECT_FALSE(files::exists(path)) << path;
        EXPECT_FALSE(files::read(path)) << path;
    }
}

TEST(FilesTest, TheWritablePathIsCreatedAndEndsWithASlash) {
    const support::TempDir dir;
    EXPECT_TRUE(files::setWritablePath(dir.path("a/b")));
    EXPECT_EQ(files::writablePath(), dir.path("a/b/"));
    EXPECT_TRUE(fs::is_directory(dir.path("a/b")));
    // A folder cannot be made below a regular file, so the call must report failure.
    EXPECT_FALSE(files::setWritablePath(dir.write("file", "") + "/below"));
    files::setWritablePath("");
}

TEST(FilesTest, AReaderNeverSeesHalfAWrite) {
    const support::TempDir dir;
    // The versions differ in both length and letter, so a cut or mixed read equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(100'000, 'b')};
    const std::string path = dir.write("file", versions[0]);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(files::write(path, versions[i % 2]));
        done = true;
    });
    int torn = 0;
    while (!done) {
        const auto seen = files::read(path);
        // A read that finds no file at all counts as torn too, so the old version must stay in
        // place until the new one replaces it.
        torn += seen != versions[0] && seen != versions[1];
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

TEST(FilesTest, AFailedWriteLeavesNothingBehind) {
    const support::TempDir dir;
    dir.write("folder/file", "");
    EXPECT_FALSE(files::write(dir.path("folder"), "bytes"));
    // Only the folder itself may remain; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

TEST(FilesTest, RemovingATreeDoesNotFollowLinks) {
    const support::TempDir dir;
    const std::string precious = dir.write("outside/precious", "x");
    dir.write("tree/deep/file", "x");
    fs::create_directory_symlink(dir.path("outside"), dir.path("tree/link"));
    fs::create_directory_symlink(dir.path("outside"), dir.path("link"));

    EXPECT_TRUE(files::removeTree(dir.path("tree")));
    // The slash at the end makes the system look through the link at its target, so a link given
    // as the root needs as much care as one inside the tree.
    EXPECT_TRUE(files::removeTree(dir.path("link/")));
    EXPECT_FALSE(fs::exists(dir.path("tree")));
    EXPECT_TRUE(files::exists(precious));
}

}  // namespace
}  // namespace engine
