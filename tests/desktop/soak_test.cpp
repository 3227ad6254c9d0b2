// The random-play soak under the sanitizers (tests/soak/soak.hpp). `make test` plays a short
// one; MW_SOAK_INPUTS sets the count (`make soak` plays a million) and MW_SOAK_SEED the seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "soak/soak.hpp"

namespace mw::test {
namespace {

// An unset variable gives the short form. A set one is read with atol and raised to at least 1, so
// "0", a negative number or a word gives 1, not the short form.
long from_env(const char* name, long short_form) {
    const char* env = std::getenv(name);
    return env ? std::max(1L, std::atol(env)) : short_form;
}

TEST(Soak, RandomPlayKeepsEveryRuleAndTheSave) {
    // The process id keeps two runs at once in separate folders. Ids come round again, so the
    // folder is emptied first, or an old save could start this run.
    const auto dir =
        std::filesystem::temp_directory_path() / ("mw-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const long inputs = from_env("MW_SOAK_INPUTS", 20000);
    const auto seed = static_cast<std::uint64_t>(from_env("MW_SOAK_SEED", 1));
    const soak::Report r = soak::run(dir, inputs, seed);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.failure, "");
    // A run that stops early fails here even if it gave no failure text.
    EXPECT_EQ(r.inputs, inputs);
    EXPECT_GT(r.saves, 0) << "the soak never finished a chapter";
    std::printf(
        "soak, seed %llu: %ld inputs, %ld restarts of the app and %ld by the back key, %ld saves "
        "written, %ld names given, chapter %d reached; live heap %.1f MB at the first start, "
        "%.1f MB at the last, peak %.1f MB in the first tenth and %.1f MB in the last\n",
        static_cast<unsigned long long>(seed), r.inputs, r.restarts, r.back_restarts, r.saves,
        r.answers, r.furthest_chapter, r.heap_first_start / 1e6, r.heap_last_start / 1e6,
        r.heap_peak_first_tenth / 1e6, r.heap_peak_last_tenth / 1e6);
}

}  // namespace
}  // namespace mw::test
