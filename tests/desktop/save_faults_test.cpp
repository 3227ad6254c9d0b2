// The save survives what a phone does to it: the game killed in the middle of a save, a folder
// it may not write, a missing one, one that is a file, a full disk, something else where the
// save file should be, and files damaged or grown huge. The short forms run in `make test`;
// MW_SAVE_KILLS sets how many kills the kill test makes (`make soak` makes thousands).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "child.hpp"
#include "harness.hpp"
#include "platform/sdl/folder_file_store.hpp"
#include "state/save_file.hpp"
#include "test_folder.hpp"

namespace mw::test {
namespace {

namespace fs = std::filesystem;

using SaveFaults = TestFolder;

int temporaries_in(const fs::path& folder) {
    int n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        n += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    return n;
}

// The save the kill test's writer makes as its k-th: the count in the followers, and a name
// whose length changes, so that no two saves in a row have the same size.
std::string save_number(long k) {
    Store s;
    s.followers = static_cast<int>(k);
    s.player_name = std::string(static_cast<std::size_t>(k % 700), 'n') + "Zoë";
    s.current_chapter = 2 + static_cast<int>(k % 16);
    MemoryFileStore memory;
    save_game(s, memory);
    return memory.files["savegame.ini"];
}

long kills_wanted() {
    const char* env = std::getenv("MW_SAVE_KILLS");
    return env ? std::max(1L, std::atol(env)) : 300;
}

// SIGKILL at random moments while a game writes one save after another, each run starting
// where the last save left it: the file is always one whole save, the previous one or a newer
// one, never empty, cut or mixed, and the temporary file a kill leaves is swept by the next
// start's first save, so that they never pile up.
TEST_F(SaveFaults, AKillDuringASaveLeavesTheLastWholeSave) {
    // Counts shared with the writers: saves finished.
    auto* finished = static_cast<std::atomic<long>*>(::mmap(nullptr, sizeof(std::atomic<long>),
                                                            PROT_READ | PROT_WRITE,
                                                            MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(finished, MAP_FAILED);
    new (finished) std::atomic<long>(0);
    std::mt19937 rng(1729);
    const long kills = kills_wanted();
    long last_seen = -1, mid_save = 0;
    const auto save = dir / "savegame.ini";
    for (long round = 0; round < kills; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            set_log_level(LogLevel::warning);
            FolderFileStore folder(dir);
            Store s;
            s.followers = -1;
            load_game(s, folder);
            for (long k = s.followers + 1;; ++k) {
                Store next;
                MemoryFileStore memory;
                memory.files["savegame.ini"] = save_number(k);
                load_game(next, memory);
                if (save_game(next, folder)) finished->fetch_add(1);
            }
        }
        // Mostly within the first save; every fourth run long enough to finish a few.
        ::usleep(static_cast<useconds_t>(rng() % (round % 4 == 0 ? 30000 : 4000)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        mid_save += temporaries_in(dir);
        ASSERT_LE(temporaries_in(dir), 1) << "round " << round << ": temporary files pile up";
        if (!fs::exists(save)) {
            ASSERT_EQ(last_seen, -1) << "round " << round << ": the save went missing";
            continue;
        }
        const std::string text = text_of(save);
        Store loaded;
        loaded.followers = -1;
        MemoryFileStore memory;
        memory.files["savegame.ini"] = text;
        load_game(loaded, memory);
        ASSERT_GE(loaded.followers, 0) << "round " << round << ": not a save:\n" << text;
        ASSERT_EQ(text, save_number(loaded.followers)) << "round " << round << ": not a whole save";
        ASSERT_GE(loaded.followers, last_seen) << "round " << round << ": an older save came back";
        last_seen = loaded.followers;
    }
    // The next start's first save sweeps what the last kill left.
    FolderFileStore restarted(dir);
    ASSERT_TRUE(restarted.write("savegame.ini", text_of(save)));
    EXPECT_EQ(temporaries_in(dir), 0);
    EXPECT_GT(last_seen, 0) << "the writers never finished a save";
    std::printf("%ld kills, %ld saves finished, %ld kills left a save half-written\n", kills,
                finished->load(), mid_save);
    ::munmap(finished, sizeof(std::atomic<long>));
}

// What can stand in the way of a save, how to clear it, and whether the game's first save
// fails because of it.
struct Obstacle {
    std::string name;
    std::function<std::string(const fs::path& folder)> place;  // returns a failure, if any
    std::function<std::string(const fs::path& folder)> clear;
    bool fails = true;
    bool as_user = false;  // root would write through it
};

std::string obey(bool ok, std::string_view what) {
    return ok ? std::string() : std::string(what);
}

const Obstacle obstacles[] = {
    {"a missing folder", [](const fs::path& f) { return obey(fs::remove_all(f) > 0, "no folder"); },
     [](const fs::path&) { return std::string(); }, false},
    {"a folder that is a file",
     [](const fs::path& f) {
         fs::remove_all(f);
         return obey(bool(std::ofstream(f) << "x"), "no file");
     },
     [](const fs::path& f) { return obey(fs::remove(f), "file stays"); }},
    {"a read-only folder",
     [](const fs::path& f) {
         fs::create_directories(f);
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
         return std::string();
     },
     [](const fs::path& f) {
         fs::permissions(f, fs::perms::owner_all);
         return std::string();
     },
     true, true},
    {"a full disk",
     [](const fs::path&) {
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = 100;
         return obey(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "no limit");
     },
     [](const fs::path&) {
         rlimit limit{};
         ::getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         return obey(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "limit stays");
     }},
    {"a savegame.ini that is a directory",
     [](const fs::path& f) { return obey(fs::create_directories(f / "savegame.ini"), "no dir"); },
     [](const fs::path& f) { return obey(fs::remove(f / "savegame.ini"), "dir stays"); }},
    {"a savegame.ini that is a link",
     [](const fs::path& f) {
         fs::create_directories(f);
         std::ofstream(f.parent_path() / "elsewhere") << "keep";
         fs::create_symlink(f.parent_path() / "elsewhere", f / "savegame.ini");
         return std::string();
     },
     [](const fs::path& f) {
         return obey(text_of(f.parent_path() / "elsewhere") == "keep", "the link was followed");
     },
     false},
};

// The game plays on through each obstacle: the chapter end whose save it spoils logs one line
// and the game goes on, and once the obstacle is gone the next chapter end saves.
TEST_F(SaveFaults, TheGamePlaysOnAndTheNextPossibleSaveSucceeds) {
    for (const Obstacle& o : obstacles) {
        SCOPED_TRACE(o.name);
        const fs::path root = dir / "case";
        const fs::path folder = root / "save";
        fs::remove_all(root);
        fs::create_directories(folder);
        const std::string report = in_child(
            [&]() -> std::string {
                FolderFileStore store(folder);
                TestGame t(library({fixture_chapter}), test_manifest, 7, &store);
                // Chapter 1's closing frame, then its save.
                const std::string chapter_end =
                    "open myroom_chapter_01\nset current_frame 10\ntap\ntick\nstate\n";
                if (auto failure = o.place(folder); !failure.empty()) return failure;
                std::string out;
                const std::string log = stderr_of([&] { out = t.run(chapter_end); });
                const int lines = static_cast<int>(std::count(log.begin(), log.end(), '\n'));
                const bool saved = out.find("\"save\"") != std::string::npos;
                if (o.fails &&
                    (saved || lines != 1 || log.find("cannot save") == std::string::npos)) {
                    return "the failed save logged:\n" + log;
                }
                if (!o.fails && !saved) return "the save failed:\n" + log;
                if (t.runtime().quit_requested() || out.find("\"tick\"") == std::string::npos) {
                    return "the game stopped";
                }
                if (auto failure = o.clear(folder); !failure.empty()) return failure;
                out = t.run(chapter_end);
                if (out.find("\"save\"") == std::string::npos) return "the next save failed";
                Store loaded;
                FolderFileStore again(folder);
                load_game(loaded, again);
                if (loaded.current_chapter != 2) return "the next save is not chapter 1's end";
                return {};
            },
            60, o.as_user, root);
        EXPECT_EQ(report, "");
    }
}

// A damaged or grown save reads within the store's bound, keeping every key that is sound:
// NUL bytes, a byte-order mark, CRLF line ends, repeated keys and keys of other sections, and a
// hundred megabytes of junk after the keys.
TEST_F(SaveFaults, DamagedAndHugeSavesKeepWhatIsSound) {
    using namespace std::string_literals;
    const std::string head =
        "\xEF\xBB\xBF[save1]\r\nplayer_name=\"Ada\"\r\n\0\0junk\0=\0\r\nfollowers=3\r\n"
        "[other]\r\ncurrent_chapter=9\r\n[save1]\r\nfollowers=12\r\ncurrent_chapter=5\r\n"s;
    for (std::size_t junk : {std::size_t{0}, std::size_t{100} << 20}) {
        SCOPED_TRACE(junk);
        {
            std::ofstream out(dir / "savegame.ini", std::ios::binary);
            out << head;
            const std::string line(1 << 20, 'z');
            for (std::size_t written = 0; written < junk; written += line.size() + 1) {
                out << line << '\n';
            }
        }
        FolderFileStore store(dir);
        Store s;
        load_game(s, store);
        EXPECT_EQ(s.player_name, "Ada");
        EXPECT_EQ(s.followers, 12);
        EXPECT_EQ(s.current_chapter, 5);
    }
}

}  // namespace
}  // namespace mw::test
