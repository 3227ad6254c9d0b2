# The two commands of the README, and a few more for developers. All of them set up the
# machine first (Debian packages), so they work on a fresh clone.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# The long forms of the robustness runs: seconds for each fuzz target, inputs for the soak, and
# kills during saves.
FUZZ_SECONDS ?= 600
SOAK_INPUTS ?= 1000000
SAVE_KILLS ?= 3000

.PHONY: play test build setup check-story bench assets golden format clean fuzz soak fuzz-build

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: build
	build/release/midnight-whistle

# The debug build's tests (the sanitizers, a short soak and a few hundred kills during saves),
# then each libFuzzer target for a few seconds.
test: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	$(MAKE) --no-print-directory fuzz-build
	ctest --preset fuzz -j $(JOBS)

fuzz-build: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, growing its corpus in build/fuzz/fuzz-corpus.
fuzz: fuzz-build
	bash scripts/fuzz.sh save $(FUZZ_SECONDS) build/fuzz
	bash scripts/fuzz.sh story $(FUZZ_SECONDS) build/fuzz

# A million random inputs through the whole game, and thousands of kills during saves, under
# the sanitizers.
soak: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target mw_desktop_tests
	MW_SOAK_INPUTS=$(SOAK_INPUTS) build/debug/tests/mw_desktop_tests --gtest_filter='Soak.*'
	MW_SAVE_KILLS=$(SAVE_KILLS) build/debug/tests/mw_desktop_tests \
	  --gtest_filter='SaveFaults.AKillDuringASaveLeavesTheLastWholeSave'

check-story: build
	build/release/midnight-whistle --check-story

bench: build
	build/release/bench/mw_bench

# Draws the golden screenshots again, after a deliberate change of what the screens show.
golden: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS) --target mw_golden_tests
	MW_UPDATE_GOLDEN=1 build/debug/tests/mw_golden_tests

# Rebuilds every picture, track, sound and font export from its source (needs the asset
# tools; the game's build does not).
assets:
	bash tools/build_assets.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build
