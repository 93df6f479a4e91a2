# Sparkfield: `make run` runs the demo, `make test` runs every test. Both install what is missing first.
BUILD_DIR := build
JOBS := $(shell nproc)

.PHONY: all deps build run test screenshot clean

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
	@scripts/with-display ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# The README's picture of the running demo.
screenshot: build
	@scripts/run-demo --screenshot docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR) bin/sparkfield
