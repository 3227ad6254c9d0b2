# The two commands of the README, and a few more for developers. All of them set up the
# machine first (Debian packages), so they work on a fresh clone.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build setup check-story bench assets golden format clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: build
	build/release/midnight-whistle

test: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

check-story: build
	build/release/midnight-whistle --check-story

# In a window under a virtual X server of its own, which it starts and stops.
bench: build
	@bash scripts/setup.sh bench
	bash bench/run.sh build/release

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
