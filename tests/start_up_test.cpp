// Starting on a story folder: every file that cannot be read, and a folder that holds no story
// to play, is named as what it is, and nothing in the folder can hold the start up.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chapters/embedded_story.hpp"
#include "desktop/child.hpp"
#include "start_up.hpp"
#include "test_folder.hpp"

namespace mw::test {
namespace {

namespace fs = std::filesystem;

class StoryFolder : public TestFolder {
protected:
    void ship(std::string_view name) {
        for (const auto& f : embedded_story_sources()) {
            if (f.name == name) std::ofstream(dir / f.name, std::ios::binary) << f.text;
        }
    }
    // The start up's report, or "started" when it found nothing wrong. A start that stalls on a
    // file ends the test run instead of hanging it.
    std::string start() {
        std::ostringstream errors;
        ::alarm(60);
        const bool started = load_game_data(dir, errors).has_value();
        ::alarm(0);
        return started ? "started" : errors.str();
    }
};

TEST_F(StoryFolder, ScriptsThatCannotBeReadAreNamedSo) {
    ship("chapter_01.story");
    fs::create_symlink(dir / "nowhere", dir / "chapter_02.story");
    fs::create_directory(dir / "chapter_03.story");
    ASSERT_EQ(::mkfifo((dir / "chapter_04.story").c_str(), 0600), 0);
    const std::string report = start();
    EXPECT_NE(report.find("chapter_02.story:0: cannot read the script: No such file or directory"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("chapter_03.story:0: cannot read the script: it is not a regular file"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("chapter_04.story:0: cannot read the script: it is not a regular file"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("catalogue"), std::string::npos) << report;
    EXPECT_NE(report.find("the story has 3 fault(s)"), std::string::npos) << report;
}

// Root reads a file whatever its permissions, so there the check runs as an unprivileged user.
TEST_F(StoryFolder, AScriptNobodyMayReadIsNamedSo) {
    ship("chapter_01.story");
    ship("chapter_02.story");
    fs::permissions(dir / "chapter_02.story", fs::perms::none);
    const std::string report = in_child([&] { return start(); }, 60, true, dir);
    EXPECT_NE(report.find("chapter_02.story:0: cannot read the script: Permission denied"),
              std::string::npos)
        << report;
}

TEST_F(StoryFolder, AFolderWithoutAStoryToPlayIsRefused) {
    EXPECT_NE(start().find("holds no chapter scripts"), std::string::npos);
    std::ofstream(dir / "notes.txt") << "not a script";
    EXPECT_NE(start().find("holds no chapter scripts"), std::string::npos);
    ship("chapter_02.story");
    EXPECT_NE(start().find("chapter_01.story:0: the story has no chapter 1, where New Game begins"),
              std::string::npos);
    ship("chapter_01.story");
    EXPECT_EQ(start(), "started");
}

}  // namespace
}  // namespace mw::test
