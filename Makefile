# The two everyday commands: `make run` starts the game, `make test` runs every test.
# Both first install what is missing (scripts/setup.sh), then configure and build.
PRESET ?= dev
ARGS ?=
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

SECONDS ?= 60
FUZZ_JOBS ?= 4
FUZZ_TARGETS ?=
KILLS ?= 2000
FRAMES ?= 100000
GATE_FRAMES ?= 1000000
SEED ?= 1

.PHONY: all setup configure build run play test test-asan bench fuzz kill-test monkey monkey-memory gate-monkey soak \
	bench-compare format format-check tidy clean web web-run web-test

all: build

setup:
	@./scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./$(BUILD_DIR)/bin/dressup $(ARGS)

# Plays an input script headless the same way every run: a fixed frame time and seed, and a fresh
# data folder under out/ that holds its screenshots and the last frame (end.png). An option that
# ARGS gives takes the place of its default here (ARGS="--seed 8").
SCRIPT ?= docs/examples/map.txt
PLAY_DIR = out/$(basename $(notdir $(SCRIPT)))
play_default = $(if $(filter $(1) $(1)=%,$(ARGS)),,$(1) $(2))
PLAY_ARGS = $(call play_default,--headless) $(call play_default,--fixed-dt,0.0166667) \
	$(call play_default,--seed,1) $(call play_default,--data-dir,$(PLAY_DIR)) \
	$(call play_default,--script,$(SCRIPT)) $(call play_default,--screenshot,$(PLAY_DIR)/end.png) $(ARGS)
define play_script
	@rm -rf $(PLAY_DIR) && mkdir -p $(PLAY_DIR)
	$(BUILD_DIR)/bin/dressup $(strip $(PLAY_ARGS))
endef
play: build
	$(play_script)

# The same on what is built already; the tests play every example this way.
.PHONY: play-built
play-built:
	$(play_script)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# Only the benchmarks and what they link, not the whole release build.
bench:
	@$(MAKE) --no-print-directory configure PRESET=release
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

# Builds the fuzz targets with clang and the sanitizers, then runs each (or those of FUZZ_TARGETS)
# for SECONDS seconds.
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@./scripts/fuzz.sh $(SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

# Kills each saver (the preference file with an outfit and a colouring, the lookbook, pictures, the
# parents' reset) KILLS times at random moments; every saved file must stay whole (asan build).
kill-test: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target killtest
	./build/asan/bin/killtest --kills $(KILLS) --seed $(SEED)

# Plays every scene of the build list with random input for FRAMES frames each, under the sanitizers.
monkey: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target monkey
	./build/asan/bin/monkey --frames $(FRAMES) --seed $(SEED)

# The same in the optimised build (no sanitizer keeping freed memory), failing when memory grows.
monkey-memory: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target monkey
	./build/release/bin/monkey --frames $(FRAMES) --seed $(SEED) --check-memory

# A small child's random presses and holds on the parental gate for GATE_FRAMES frames, in the
# optimised build; a single pass fails it.
gate-monkey: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target gatemonkey
	./build/release/bin/gatemonkey --frames $(GATE_FRAMES) --seed $(SEED)

# The long runs: 2,000 kills of each saver, ten minutes of each of the newest fuzz targets, a
# million frames on the parental gate, and 100,000 frames of every scene under the sanitizers and
# for memory.
soak:
	@$(MAKE) --no-print-directory kill-test KILLS=2000
	@$(MAKE) --no-print-directory fuzz SECONDS=600 FUZZ_JOBS=3 FUZZ_TARGETS="lookbook picture match3_tables"
	@$(MAKE) --no-print-directory gate-monkey GATE_FRAMES=1000000
	@$(MAKE) --no-print-directory monkey FRAMES=100000
	@$(MAKE) --no-print-directory monkey-memory FRAMES=100000

# Our engine beside LÖVE (when installed: scripts/setup.sh --peers) in interleaved rounds, in a
# window on a virtual display; ARGS go to bench/compare.sh (--help lists them).
bench-compare:
	@$(MAKE) --no-print-directory configure PRESET=release
	@cmake --build --preset release -j $(JOBS) --target benchmarks dressup
	@bench/compare.sh $(ARGS)

# The browser build (Emscripten) in build/web: the page, its .js, .wasm and packed assets, with the
# CMake tree in build/web/cmake. Its C libraries are built from Debian's source packages into a
# cache outside the tree (scripts/web-libs.sh), once per package version.
WEB_DIR := build/web
WEB_ENV := NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}
PORT ?= 0
web:
	@./scripts/setup.sh --web
	@$(WEB_ENV) JOBS=$(JOBS) ./scripts/web-libs.sh $(WEB_DIR)/deps.cmake
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_DIR)/cmake -G Ninja -C $(WEB_DIR)/deps.cmake -DCMAKE_BUILD_TYPE=Release \
		-DDRESSUP_WEB_SITE_DIR=$(CURDIR)/$(WEB_DIR) >$(WEB_DIR)/configure.log 2>&1 \
		|| { cat $(WEB_DIR)/configure.log; exit 1; }
	@$(WEB_ENV) cmake --build $(WEB_DIR)/cmake -j $(JOBS)

# Serves the page on 127.0.0.1 (PORT=8000 for a given port; a free one by default).
web-run: web
	@./scripts/web-serve.py $(WEB_DIR) $(PORT)

# Plays the page in Debian's Chromium, headless, by touch (tests/web/web-test.mjs); its screenshots
# go to out/web/.
web-test: web
	@$(MAKE) --no-print-directory configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target dressup
	@./scripts/web-test.sh $(WEB_DIR) out/web ./$(BUILD_DIR)/bin/dressup

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The checks of .clang-tidy over the program's sources, with clang's view of the build.
tidy: setup
	@cmake --preset clang >/dev/null
	@run-clang-tidy -p build/clang -j $(JOBS) -quiet '$(CURDIR)/src/' >build/tidy.log 2>&1 \
		|| { sed 's/\x1b\[[0-9;]*m//g' build/tidy.log | grep -E '(warning|error):' | sort -u; exit 1; }

clean:
	rm -rf build
