# Sparkfield: `make run` runs the demo, `make test` runs every test. Both install what is missing first.
# The build configurations are CMake presets (CMakePresets.json): release in build/, sanitize, memcheck.
JOBS := $(shell nproc)

.PHONY: all deps build run test bench screenshot sanitize memcheck clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j$(JOBS)

run: build
	@scripts/run-demo

test: build
	@scripts/with-display ctest --test-dir build --label-exclude window-manager --output-on-failure -j$(JOBS)
	@scripts/with-display --window-manager ctest --test-dir build --label-regex window-manager --output-on-failure

# The bench programs' tables, docs/PERFORMANCE.md and docs/frame-times.png.
bench: build
	@scripts/bench

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@scripts/sanitize

# The demo under valgrind's memcheck through a scripted session.
memcheck: deps
	@cmake --preset memcheck >/dev/null
	@cmake --build --preset memcheck -j$(JOBS)
	@scripts/memcheck build-memcheck

# The README's picture of the running demo.
screenshot: build
	@scripts/run-demo --screenshot docs/screenshot.png

clean:
	rm -rf build build-sanitize build-memcheck
