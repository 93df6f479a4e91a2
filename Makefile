# Sparkfield: `make run` runs the demo, `make test` runs every test. Both install what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc)

.PHONY: all deps build run test bench screenshot sanitize memcheck clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt:
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: deps $(BUILD_DIR)/CMakeCache.txt
	@cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	@scripts/run-demo

test: build
	@scripts/with-display ctest --test-dir $(BUILD_DIR) --label-exclude window-manager --output-on-failure -j$(JOBS)
	@scripts/with-display --window-manager ctest --test-dir $(BUILD_DIR) --label-regex window-manager --output-on-failure

# The bench programs' tables, docs/PERFORMANCE.md and docs/frame-times.png.
bench: build
	@scripts/bench

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@scripts/sanitize

# The demo under valgrind's memcheck through a scripted session.
memcheck: deps
	@cmake -S . -B build-memcheck -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	  -DSPARKFIELD_DEMO_DIR=$(CURDIR)/build-memcheck/bin >/dev/null
	@cmake --build build-memcheck -j$(JOBS)
	@scripts/memcheck build-memcheck

# The README's picture of the running demo.
screenshot: build
	@scripts/run-demo --screenshot docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-memcheck bin/sparkfield
