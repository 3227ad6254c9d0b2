# The two commands of the README, and a few more for developers. All of them set up the
# machine first (Debian packages), so they work on a fresh clone.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Where `make serve-web` serves the browser build.
HOST ?= 127.0.0.1
PORT ?= 8080

# The long forms of the robustness runs: seconds for each fuzz target, inputs for the soak, and
# kills during saves.
FUZZ_SECONDS ?= 600
SOAK_INPUTS ?= 1000000
SAVE_KILLS ?= 3000

.PHONY: play test build web serve-web setup check-story bench bench-web assets golden format clean fuzz soak fuzz-build

# The browser build needs the glyph-table tool of a build for this machine first.
define build_web
	cmake --preset release > /dev/null
	cmake --build --preset release -j $(JOBS) --target mw_glyph_tables
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
endef

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: build
	build/release/midnight-whistle

# The debug build's tests (the sanitizers, a short soak and a few hundred kills during saves),
# then each libFuzzer target for a few seconds, then the browser build and its tests in Chromium.
test: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	$(MAKE) --no-print-directory fuzz-build
	ctest --preset fuzz -j $(JOBS)
	$(build_web)
	bash scripts/browser_tests.sh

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

# The browser build: build/web holds the page, the .js, the .wasm and the assets.
web: setup
	$(build_web)

serve-web: web
	node tools/serve_web.mjs --dir build/web --host $(HOST) --port $(PORT)

check-story: build
	build/release/midnight-whistle --check-story

# The desktop figures in a window under a virtual X server of its own, which it starts and
# stops; then the browser's size and speed.
bench: build bench-web
	@bash scripts/setup.sh bench
	bash bench/run.sh build/release

bench-web: web
	@test -f node_modules/playwright-core/package.json || npm ci --no-audit --no-fund --loglevel=error
	node bench/web_bench.mjs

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
