# Sparkfield: `make run` runs the demo, `make test` runs every test. Both install what is missing first.
# The build configurations are CMake presets (CMakePresets.json): release in build/, sanitize, memcheck; the layer
# alone is the layer preset.
JOBS := $(shell nproc)

.PHONY: all deps configure build demo run test check-install docs package check-packages bench screenshot animation \
  sanitize \
  memcheck web serve-web test-web bench-web windows bench-windows clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset release -DSPARKFIELD_BUILD_TESTS=ON -DSPARKFIELD_BUILD_BENCHMARKS=ON >/dev/null

build: configure
	@cmake --build --preset release -j$(JOBS)

# Only what the demo needs, installed and built, so that a first run is quick: a build folder made here leaves out
# the tests and benches (and their packages) until make test or make build asks for them.
demo:
	@scripts/install-deps --demo
	@[ -f build/CMakeCache.txt ] || \
	  cmake --preset release -DSPARKFIELD_BUILD_TESTS=OFF -DSPARKFIELD_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build --preset release -j$(JOBS) --target sparkfield sparkfield-glfw

run: demo
	@scripts/run-demo

test: build web windows
	@scripts/ctest-on-displays --test-dir build --label-exclude 'window-manager|web' --output-on-failure
	@scripts/ctest-on-displays --window-manager --test-dir build --label-regex window-manager --output-on-failure
	@ctest --test-dir build --label-regex web --output-on-failure -j$(JOBS)

# The browser tests alone: the web pages in headless chromium.
test-web: build web
	@ctest --test-dir build --label-regex web --output-on-failure -j$(JOBS)

# The demo and every example as web pages in build-web/, with a gallery (build-web/index.html).
web: deps
	@scripts/build-web

# The layer, the demo and every example for 64-bit Windows in build-windows/ (mingw-w64; the libraries cross-built
# from Debian's source packages), run under Wine by make test.
windows: deps
	@scripts/build-windows

# The Windows build measured under Wine beside the Linux build: docs/PERFORMANCE-windows.md.
bench-windows: windows build
	@scripts/bench-windows

# The demo's page measured in headless chromium: docs/PERFORMANCE-web.md.
bench-web: web
	@scripts/bench-web

# The pages on this machine only: http://127.0.0.1:8080/
serve-web: web
	@echo "serve-web: http://127.0.0.1:8080/ (Ctrl+C ends it)"
	@python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web

# The layer installed into a throwaway prefix; the examples built against it (find_package, pkg-config,
# add_subdirectory, the shared library; cross-built against the Windows zip), run and checked by their
# screenshots (under Wine for Windows).
check-install: build web windows
	@scripts/check-install

# The HTML reference of the public headers, in build/docs/html/; any Doxygen warning fails it.
docs: configure
	@cmake --build --preset docs

# The Debian packages libsparkfield0.4, libsparkfield-dev, libsparkfield-doc and sparkfield, in build-package/,
# checked by lintian.
package: deps
	@scripts/build-packages

# The packages installed with apt, used (an example built against /usr, the demo started from elsewhere) and removed.
check-packages: package
	@scripts/check-packages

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
screenshot: demo
	@scripts/run-demo --screenshot docs/screenshot.png

# The README's animation: the demo recorded by the layer itself (SPARKFIELD_RECORD) at its own 30 frames a second.
animation: demo
	@SPARKFIELD_RECORD_FPS=30 scripts/run-demo --record docs/demo.gif

clean:
	rm -rf build build-sanitize build-thread-sanitize build-memcheck build-package build-layer build-web
