// The desktop's announcer: with `--announce` each announcement is one line of standard output,
// and without it nothing is printed.
#include <gtest/gtest.h>

#include "platform/sdl/desktop_services.hpp"

namespace mw::test {
namespace {

TEST(DesktopAnnouncer, PrintsEachAnnouncementOnALineOnlyWhenAsked) {
    for (bool asked : {false, true}) {
        testing::internal::CaptureStdout();
        LoggingAnnouncer announcer(asked);
        announcer.say("Sophia: Are you coming?");
        announcer.say("Option A: Yes");
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  asked ? "Sophia: Are you coming?\nOption A: Yes\n" : "");
    }
}

}  // namespace
}  // namespace mw::test
