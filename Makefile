# The two everyday commands: `make run` starts the game, `make test` runs every test.
# Both first install what is missing (scripts/setup.sh), then configure and build.
PRESET ?= dev
ARGS ?=
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build run play test test-asan bench format format-check tidy clean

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
# data folder under out/ that holds its screenshots and the last frame (end.png).
SCRIPT ?= docs/examples/dressing.txt
PLAY_DIR = out/$(basename $(notdir $(SCRIPT)))
play: build
	@rm -rf $(PLAY_DIR) && mkdir -p $(PLAY_DIR)
	./$(BUILD_DIR)/bin/dressup --headless --fixed-dt 0.0166667 --seed 1 --data-dir $(PLAY_DIR) \
		--script $(SCRIPT) --screenshot $(PLAY_DIR)/end.png $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# Only the benchmarks and what they link, not the whole release build.
bench:
	@$(MAKE) --no-print-directory configure PRESET=release
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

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
