// The folder file store the desktop saves through: atomic writes, and failures that cost
// nothing but the write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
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

// A pipe, a folder or a link where the save should be is neither read nor waited on, and never
// written over: whatever stands there may be the player's save, reached some other way.
TEST_F(FolderStore, WhatIsNotARegularFileIsNeitherReadNorFollowedNorReplaced) {
    std::filesystem::create_directories(dir);
    FolderFileStore store(dir);
    const auto save = dir / "savegame.ini";
    const auto target = dir / "elsewhere.ini";
    std::ofstream(target) << "[save1]\nfollowers=5\n";

    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    ::alarm(60);  // a read that waits for a writer ends the test run rather than hang it
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    ::alarm(0);
    EXPECT_FALSE(store.write("savegame.ini", "new"));
    EXPECT_TRUE(std::filesystem::is_fifo(save));

    std::filesystem::remove(save);
    std::filesystem::create_symlink(target, save);
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    EXPECT_FALSE(store.write("savegame.ini", "replaced"));
    EXPECT_TRUE(std::filesystem::is_symlink(save));
    EXPECT_EQ(text_of(target), "[save1]\nfollowers=5\n");

    std::filesystem::remove(save);
    std::filesystem::create_directory(save);
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    EXPECT_FALSE(store.write("savegame.ini", "new"));
    EXPECT_EQ(names(), (std::vector<std::string>{"elsewhere.ini", "savegame.ini"}))
        << "the failed write leaves no temporary file";

    // Once the name can be read again (here: nothing stands there), saving goes on.
    std::filesystem::remove(save);
    EXPECT_EQ(store.read("savegame.ini"), std::nullopt);
    EXPECT_TRUE(store.write("savegame.ini", "new"));
}

// A save that is there but cannot be read (here: no permission) is the player's progress all
// the same: Continue finds nothing to load, and the chapter end that follows leaves it whole.
TEST_F(FolderStore, ASaveThatCannotBeReadIsNeverSavedOver) {
    std::filesystem::create_directories(dir);
    const auto save = dir / "savegame.ini";
    std::ofstream(save) << "[save1]\ncurrent_chapter=9\n";
    ::chmod(save.c_str(), 0);
    const std::string failed = in_child(
        [&] {
            FolderFileStore store(dir);
            Store s;
            load_game(s, store);
            if (s.current_chapter != 1) return std::string("read through the permission");
            s.current_chapter = 2;
            if (save_game(s, store)) return std::string("saved over the unread save");
            return std::string();
        },
        60, true, dir);
    EXPECT_EQ(failed, "");
    ::chmod(save.c_str(), 0600);
    EXPECT_EQ(text_of(save), "[save1]\ncurrent_chapter=9\n");
}

// The pid of a process that has ended.
pid_t ended_process() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// The temporary files of writes cut short are swept before the first write of their name, links
// among them removed without touching what they point to. Nothing else is touched: not another
// name's, not a temporary whose writer still runs or still holds its lock, not a file that
// merely looks like one; and neither making the store nor reading sweeps anything.
TEST_F(FolderStore, OnlyTheGamesOwnTemporariesWhoseWriterIsGoneAreSwept) {
    std::filesystem::create_directories(dir);
    const auto outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    const std::string gone = std::to_string(ended_process());
    const std::string running = std::to_string(::getppid());
    const std::vector<std::string> stale = {"savegame.ini.tmp-" + gone + "-0123456789abcdef",
                                            "savegame.ini.tmp-" + gone,
                                            "savegame.ini.tmp-" + gone + "-aaaaaaaaaaaaaaaa"};
    const std::vector<std::string> kept = {
        "notes.tmp-12x",
        "outside.txt",
        "savegame.ini",
        "savegame.ini.tmp-" + gone + "-00000000000000ff",     // its writer's lock still held
        "savegame.ini.tmp-" + running + "-0123456789abcdef",  // another copy, writing now
        "savegame.ini.tmp-1-short",
        "savegame.ini.tmp-notes",
        "settings.ini.tmp-" + gone + "-ffffffffffffffff",  // not the name being written
        "thesis.odt.tmp-4242"};
    std::ofstream(dir / stale[0]) << "[save1]\nfol";
    std::ofstream(dir / stale[1]) << "[save1]\nfol";
    std::filesystem::create_symlink(outside, dir / stale[2]);
    for (const auto& name : kept) {
        if (name != "outside.txt") std::ofstream(dir / name) << "mine";
    }
    const int held = ::open((dir / kept[3]).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    FolderFileStore store(dir);
    (void)store.read("savegame.ini");
    EXPECT_EQ(names().size(), kept.size() + stale.size()) << "swept before any write";

    ASSERT_TRUE(store.write("savegame.ini", "saved"));
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(text_of(outside), "keep");
    ::close(held);
}

// Two copies of the game on one folder, each starting afresh before every save as a second copy
// would, save a thousand times each: every write lands, and nothing is left behind.
TEST_F(FolderStore, TwoCopiesSharingAFolderLoseNoWrite) {
    std::filesystem::create_directories(dir);
    auto copy = [this](char which) {
        return [this, which] {
            for (int i = 0; i < 1000; ++i) {
                FolderFileStore store(dir);
                for (const char* name : {"savegame.ini", "settings.ini"}) {
                    if (!store.write(name, std::string(1, which) + std::to_string(i))) {
                        return std::string(name) + " lost write " + std::to_string(i);
                    }
                }
            }
            return std::string();
        };
    };
    std::string first, second;
    std::thread a([&] { first = in_child(copy('a'), 120); });
    std::thread b([&] { second = in_child(copy('b'), 120); });
    a.join();
    b.join();
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
    EXPECT_EQ(names(), (std::vector<std::string>{"savegame.ini", "settings.ini"}));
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

// The save's folder by the XDG rules, for each kind of environment a player may start the game
// in: a value that is empty or relative counts as unset, and without any rule there is no
// folder at all, never the working folder.
TEST(PerUserDataFolder, FollowsTheXdgRulesAndNeverFallsBackToTheWorkingFolder) {
    const std::string ours = "Talvora/Midnight Whistle";
    const struct {
        const char* xdg_data_home;
        const char* home;
        std::optional<std::string> account;
        std::optional<std::string> folder;
    } cases[] = {
        {"/data", "/home/robin", "/home/robin", "/data/" + ours},
        {"/data/", "/home/robin", {}, "/data/" + ours},
        {nullptr, "/home/robin", {}, "/home/robin/.local/share/" + ours},
        {"", "/home/robin", {}, "/home/robin/.local/share/" + ours},
        {"relative/data", "/home/robin", {}, "/home/robin/.local/share/" + ours},
        {nullptr, nullptr, "/home/robin", "/home/robin/.local/share/" + ours},
        {nullptr, "", "/home/robin", "/home/robin/.local/share/" + ours},
        {nullptr, "home", "/home/robin", "/home/robin/.local/share/" + ours},
        {nullptr, nullptr, std::nullopt, std::nullopt},
        {"", "", "", std::nullopt},
        {"data", "home", "nowhere", std::nullopt},
    };
    for (const auto& c : cases) {
        auto env = [&](const char* name) -> const char* {
            return std::string_view(name) == "XDG_DATA_HOME" ? c.xdg_data_home
                   : std::string_view(name) == "HOME"        ? c.home
                                                             : nullptr;
        };
        const auto folder = per_user_data_folder(env, c.account);
        EXPECT_EQ(folder ? std::optional<std::string>(folder->string()) : std::nullopt, c.folder)
            << "XDG_DATA_HOME=" << (c.xdg_data_home ? c.xdg_data_home : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace mw::test
