# Korvo: the two commands.
#   make run   builds korvo and starts it in a window on a scratch copy of the sample workspace
#   make test  builds everything and runs every test through ctest
# and make bench, which builds everything and runs the benchmarks.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES = build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev \
           libgtest-dev googletest libbenchmark-dev console-data console-setup-linux
SAMPLE_DIR = data/sample
RUN_DIR = $(BUILD_DIR)/run-workspace
BENCH_ARGS ?=
# The build's own make runs are not announced directory by directory.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench clean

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

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@rm -rf $(RUN_DIR) && mkdir -p $(RUN_DIR) && cp -r $(SAMPLE_DIR)/. $(RUN_DIR)/ && rm -f $(RUN_DIR)/settings.txt && cp $(BUILD_DIR)/data/sample/. $(RUN_DIR)/ -r
	$(BUILD_DIR)/korvo --dir $(RUN_DIR) --data $(BUILD_DIR)/data

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/korvo_bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD_DIR)
