// The folder file store the desktop saves through: atomic writes, and failures that cost
// nothing but the write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/folder_file_store.hpp"
#include "state/save_file.hpp"

namespace mw::test {
namespace {

class FolderStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("mw-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::error_code ec;
};

TEST_F(FolderStore, WritesAtomicallyAndLeavesNoTemporaryFile) {
    FolderFileStore store(dir / "nested");
    ASSERT_TRUE(store.write("savegame.ini", "first"));
    ASSERT_TRUE(store.write("savegame.ini", "second"));
    EXPECT_EQ(store.read("savegame.ini"), "second");
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir / "nested")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(FolderStore, AnUnwritableFolderFailsQuietlyAndKeepsTheOldSave) {
    if (::geteuid() == 0) {
        // Root writes through folder permissions; a folder the kernel never lets anyone make
        // stands in for an unwritable one.
        FolderFileStore nowhere("/proc/midnight-whistle-test");
        EXPECT_FALSE(nowhere.write("savegame.ini", "new"));
        Store s;
        load_game(s, nowhere);
        EXPECT_EQ(s, Store{});
        return;
    }
    FolderFileStore store(dir);
    ASSERT_TRUE(store.write("savegame.ini", "old"));
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(store.write("savegame.ini", "new"));
    EXPECT_EQ(store.read("savegame.ini"), "old");
}

TEST_F(FolderStore, AFolderThatIsAFileFailsQuietly) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blocker") << "x";
    FolderFileStore store(dir / "blocker");
    EXPECT_FALSE(store.write("savegame.ini", "data"));
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    Store s;
    load_game(s, store);
    EXPECT_EQ(s, Store{});
}

TEST_F(FolderStore, AHugeFileIsReadOnlyToItsBound) {
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "savegame.ini", std::ios::binary);
        out << "[save1]\nfollowers=12\n";
        std::string line(1 << 20, ';');
        for (int i = 0; i < 20; ++i) out << line << '\n';
    }
    FolderFileStore store(dir);
    auto text = store.read("savegame.ini");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), FolderFileStore::max_read);
    Store s;
    load_game(s, store);
    EXPECT_EQ(s.followers, 12);
}

}  // namespace
}  // namespace mw::test
