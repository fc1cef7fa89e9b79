# Korvo: the two commands.
#   make run   builds korvo and starts it in a window in the workspace build/run-workspace,
#              made from the sample the first time and kept after that (FRESH=1 starts again)
#   make test  builds everything and runs every test through ctest
# and make bench, which builds everything and runs the benchmarks (then the
# whole road of bench/road and korvo-plot of bench/plot as whole processes,
# and bench/import: korvo-import beside ogr2ogr, and bench/web: the web page
# beside the headless program), and make
# fuzz, which builds the fuzz targets with clang and runs each for
# FUZZ_SECONDS (FUZZ_TARGETS="ascii_map zoom_file" runs only those).
# make install puts korvo into PREFIX (default /usr/local; DESTDIR=DIR
# stages it below DIR), and make deb builds the Debian package in
# BUILD_DIR/package. make web builds the web page into BUILD_DIR/web (with
# Emscripten), and make web-serve serves it on 127.0.0.1:WEB_PORT.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev \
           libgtest-dev googletest libbenchmark-dev console-data console-setup-linux \
           libgdal-dev clang-16 libclang-rt-16-dev hp2xx socat ghostscript \
           hyperfine time xvfb xdotool x11-apps gdal-bin \
           libcairo2-dev librsvg2-bin poppler-utils fonts-dejavu-core \
           dpkg-dev fakeroot lintian man-db groff-base file desktop-file-utils \
           emscripten node-acorn chromium
# The browser test's node packages, pinned in its package-lock.json.
WEB_TEST_DIR = tests/web
# make web-serve: the port of the page on 127.0.0.1.
WEB_PORT ?= 8765
# The sample workspace of `make run`: the countries of the world (samples/world),
# with its generated settings; the small invented sample (data/sample) is the tests'.
SAMPLE_DIR = samples/world
# Norvania's maps go beside it, for the first session of the README, and the
# grid of twenty regions with its ranges and key, for its shading section.
SAMPLE_MAPS = $(wildcard data/sample/*.MA?) $(wildcard tests/fixtures/symbols/GRID.*)
SAMPLE_SETTINGS_DIR = $(BUILD_DIR)/data/world
RUN_DIR = $(BUILD_DIR)/run-workspace
# make run FRESH=1: throw the workspace away and start again from the sample.
FRESH ?=
# make run RUN_ARGS="--aspect 4:3 --text-font 8x8": more options for korvo.
RUN_ARGS ?=
BENCH_ARGS ?=
FUZZ_DIR ?= build-fuzz
PREFIX ?= /usr/local
DESTDIR ?=
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
# make test: the width of the terminal its lines are fitted to.
TEST_WIDTH ?= 80
# The build's own make runs are not announced directory by directory.
MAKEFLAGS += --no-print-directory

.PHONY: all deps web-test-deps build-web configure build run test bench fuzz install deb clean web web-serve

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ] && command -v apt-get >/dev/null; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run:  sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

# The browser test's tools, for make test only: Node.js and npm (Debian's,
# unless a node with npm is there already) and the test's packages.
web-test-deps: deps
	@# Node.js and npm: Debian's, unless a node with npm is there already.
	@if ! command -v npm >/dev/null; then \
	  if [ "$$(id -u)" = 0 ] && command -v apt-get >/dev/null; then \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq nodejs npm; \
	  else \
	    echo "Missing packages. Run:  sudo apt-get install nodejs npm"; exit 1; \
	  fi; \
	fi
	@# The browser test's packages, installed again when the lock changes.
	@if [ ! -f $(WEB_TEST_DIR)/node_modules/.package-lock.json ] || \
	    [ $(WEB_TEST_DIR)/package-lock.json -nt $(WEB_TEST_DIR)/node_modules/.package-lock.json ]; then \
	  npm ci --prefix $(WEB_TEST_DIR) --no-audit --no-fund --ignore-scripts --loglevel=error; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The web page, where this build has it (Emscripten installed, no sanitizers):
# built for make test and make web, not for make run.
build-web: build
	@if cmake --build $(BUILD_DIR) --target help | grep -q '^\.\.\. korvo_web$$'; then \
	  cmake --build $(BUILD_DIR) -j $(JOBS) --target korvo_web; fi

# The workspace holds what the user saved (pictures, maps, ranges, settings):
# it is made from the sample only when it does not exist yet, through a
# scratch directory so that an interrupted copy leaves no half workspace.
run: build
	@if [ -n "$(FRESH)" ] && [ "$(FRESH)" != 0 ]; then rm -rf $(RUN_DIR); fi; \
	if [ -d $(RUN_DIR) ]; then \
	  echo "Workspace $(RUN_DIR) kept (make run FRESH=1 starts again from the sample)"; \
	else \
	  rm -rf $(RUN_DIR).new && mkdir -p $(RUN_DIR).new && cp $(SAMPLE_MAPS) $(RUN_DIR).new/ && cp -r $(SAMPLE_DIR)/. $(RUN_DIR).new/ && \
	  rm -f $(RUN_DIR).new/settings.txt && cp -r $(SAMPLE_SETTINGS_DIR)/. $(RUN_DIR).new/ && \
	  mv $(RUN_DIR).new $(RUN_DIR) && echo "Workspace $(RUN_DIR) made from the sample"; \
	fi
	$(BUILD_DIR)/korvo --dir $(RUN_DIR) --data $(BUILD_DIR)/data $(RUN_ARGS)

# ctest's lines fitted to TEST_WIDTH columns, the pass summary last; the
# status is ctest's. The full output stays in BUILD_DIR/Testing/Temporary.
test: web-test-deps build-web
	@cd $(BUILD_DIR) && { ctest --output-on-failure -j $(JOBS) 2>&1; echo $$? > .make-test-status; } | \
	  awk -v width=$(TEST_WIDTH) -f $(CURDIR)/tools/ctest_lines.awk; exit $$(cat .make-test-status)

# The web page: index.html, korvo.js, korvo.wasm and korvo.data (the supplied
# files, the fonts and the samples) in BUILD_DIR/web.
web: build
	@command -v emcmake >/dev/null || { echo "make web needs Emscripten (make deps installs it)"; exit 1; }
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target korvo_web

web-serve: web
	@echo "Korvo's page: http://127.0.0.1:$(WEB_PORT)/  (Ctrl+C stops the server)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_DIR)/web

bench: web-test-deps build-web
	$(BUILD_DIR)/bench/korvo_bench $(BENCH_ARGS)
	bench/road $(BUILD_DIR)
	bench/plot $(BUILD_DIR)
	bench/import $(BUILD_DIR)
	bench/web $(BUILD_DIR)

# The fuzz targets need clang (16: std::source_location) and its fuzzer runtime.
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 -DKORVO_FUZZ=ON \
	  -DKORVO_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target korvo_fuzzers
	@fuzz/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The install's prefix is given at install time, so that the build is not
# made again for another prefix: an installed korvo finds its files from
# where it stands.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

deb: build
	@cd $(BUILD_DIR) && cpack -G DEB -D CPACK_PACKAGING_INSTALL_PREFIX=/usr

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
