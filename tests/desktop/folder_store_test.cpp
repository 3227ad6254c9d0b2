// The folder file store the desktop saves through: atomic writes, and failures that cost
// nothing but the write.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "child.hpp"
#include "platform/sdl/folder_file_store.hpp"
#include "state/save_file.hpp"
#include "test_folder.hpp"

namespace mw::test {
namespace {

class FolderStore : public TestFolder {
protected:
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            out.push_back(entry.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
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

// A pipe, a folder or a link where the save should be is neither read nor waited on; a write
// replaces a pipe or a link (never what the link points to) and fails on a folder.
TEST_F(FolderStore, WhatIsNotARegularFileIsNeitherReadNorFollowed) {
    std::filesystem::create_directories(dir);
    FolderFileStore store(dir);
    const auto save = dir / "savegame.ini";
    const auto target = dir / "elsewhere.ini";
    std::ofstream(target) << "[save1]\nfollowers=5\n";

    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    ::alarm(60);  // a read that waits for a writer ends the test run rather than hang it
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    ::alarm(0);
    ASSERT_TRUE(store.write("savegame.ini", "new"));
    EXPECT_EQ(text_of(save), "new");

    std::filesystem::remove(save);
    std::filesystem::create_symlink(target, save);
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    ASSERT_TRUE(store.write("savegame.ini", "replaced"));
    EXPECT_FALSE(std::filesystem::is_symlink(save));
    EXPECT_EQ(text_of(save), "replaced");
    EXPECT_EQ(text_of(target), "[save1]\nfollowers=5\n");

    std::filesystem::remove(save);
    std::filesystem::create_directory(save);
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    EXPECT_FALSE(store.write("savegame.ini", "new"));
    EXPECT_EQ(names(), (std::vector<std::string>{"elsewhere.ini", "savegame.ini"}))
        << "the failed write leaves no temporary file";
}

// The temporary files of writes cut short are swept when a store starts on the folder, links
// among them removed without touching what they point to; nothing else is touched.
TEST_F(FolderStore, StaleTemporaryFilesAreSweptAtStart) {
    std::filesystem::create_directories(dir);
    const auto outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    for (const char* name : {"savegame.ini.tmp-123-0123456789abcdef", "savegame.ini.tmp-4567",
                             "other.ini.tmp-9-ffffffffffffffff"}) {
        std::ofstream(dir / name) << "[save1]\nfol";
    }
    std::filesystem::create_symlink(outside, dir / "savegame.ini.tmp-77-aaaaaaaaaaaaaaaa");
    for (const char* name :
         {"savegame.ini", "savegame.ini.tmp-notes", "savegame.ini.tmp-1-short", "notes.tmp-12x"}) {
        std::ofstream(dir / name) << "mine";
    }
    FolderFileStore store(dir);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"notes.tmp-12x", "outside.txt", "savegame.ini",
                                        "savegame.ini.tmp-1-short", "savegame.ini.tmp-notes"}));
    EXPECT_EQ(text_of(outside), "keep");
}

// Earlier versions wrote through a temporary name anyone could foresee; a link planted there
// now is never written through.
TEST_F(FolderStore, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    std::filesystem::create_directories(dir);
    FolderFileStore store(dir);
    const auto outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    std::filesystem::create_symlink(outside,
                                    dir / ("savegame.ini.tmp-" + std::to_string(::getpid())));
    ASSERT_TRUE(store.write("savegame.ini", "saved"));
    EXPECT_EQ(text_of(outside), "keep");
    EXPECT_EQ(text_of(dir / "savegame.ini"), "saved");
}

// Past the file-size limit a write fails as on a full disk, and does not end the program: the
// old save stays whole, no temporary file is left, and once there is room the next write works.
TEST_F(FolderStore, TheFileSizeLimitFailsTheWriteAndKillsNothing) {
    std::filesystem::create_directories(dir);
    {
        FolderFileStore store(dir);
        ASSERT_TRUE(store.write("savegame.ini", "old"));
    }
    const std::string report = in_child([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_DFL);  // as a program starts; the store itself must ignore it
        FolderFileStore store(dir);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{64, limit.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return "cannot set the limit";
        if (store.write("savegame.ini", std::string(4096, 's')))
            return "a write past the limit succeeded";
        if (store.read("savegame.ini") != "old") return "the old save was damaged";
        if (names().size() != 1) return "a temporary file was left";
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "cannot lift the limit";
        if (!store.write("savegame.ini", std::string(4096, 'n'))) return "the next write failed";
        return {};
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(text_of(dir / "savegame.ini"), std::string(4096, 'n'));
}

}  // namespace
}  // namespace mw::test
