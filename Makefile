# The two commands of the README, and a few more for developers. All of them set up the
# machine first (Debian packages), so they work on a fresh clone.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Where `make serve-web` serves the browser build.
HOST ?= 127.0.0.1
PORT ?= 8080

.PHONY: play test build web serve-web setup check-story bench bench-web assets golden format clean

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

test: setup
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)
	$(build_web)
	bash scripts/browser_tests.sh

# The browser build: build/web holds the page, the .js, the .wasm and the assets.
web: setup
	$(build_web)

serve-web: web
	node tools/serve_web.mjs --dir build/web --host $(HOST) --port $(PORT)

check-story: build
	build/release/midnight-whistle --check-story

bench: build bench-web
	build/release/bench/mw_bench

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
