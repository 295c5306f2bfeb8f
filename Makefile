# Skyroutes: `make play` runs the game, `make test` runs every test.
RELEASE_DIR := build/release
TEST_DIR    := build/test
WINDOW_DIR  := build/window
TSAN_DIR    := build/tsan
# The code that crosses threads: the remote-configuration start-up (its dependency check), the
# driver's reader thread handing its lines to the main-thread queue, and the desktop notifier's worker.
TSAN_FILTER := *RemoteConfig*:SdkObject.*
TSAN_ENGINE_FILTER := DriverLinkThread.*:MainThread.*:LibnotifyNotifierThread.*
FUZZ_DIR    := build/fuzz
FUZZ_TARGETS := StoreFuzz ConsentRecordFuzz RemoteConfigFuzz DriverFuzz
# Seconds each fuzz target runs; the four run side by side.
FUZZ_SECONDS ?= 20
JOBS        ?= $(shell nproc)

.PHONY: play test deps release test-build window-build tsan tsan-run fuzz fuzz-build fuzz-run bench clean \
	web web-deps web-serve web-test web-measure

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYROUTES_TESTS=OFF -DSKYROUTES_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

play: release
	./$(RELEASE_DIR)/app/skyroutes $(ARGS)

test-build: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYROUTES_SANITIZE=ON -DSKYROUTES_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)

# Tests that need a GL context or a display: release build, since graphics drivers are not
# sanitizer-clean.
window-build: deps
	cmake -S . -B $(WINDOW_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYROUTES_TESTS=OFF -DSKYROUTES_BENCH=OFF -DSKYROUTES_WINDOW_TESTS=ON
	cmake --build $(WINDOW_DIR) -j $(JOBS)

# Without a display the window suite gets a virtual one; the sanitized suite stays display-free.
WINDOW_RUN := $(if $(DISPLAY),,xvfb-run -a)

# A build that lost its tests (a broken discovery, a suite left out) fails rather than passing empty.
# The page test comes last: it installs the browser build's own packages (make web-deps).
test: test-build window-build
	ctest --test-dir $(TEST_DIR) --output-on-failure --no-tests=error -j $(JOBS)
	$(WINDOW_RUN) ctest --test-dir $(WINDOW_DIR) --output-on-failure --no-tests=error -j $(JOBS)
	$(MAKE) --no-print-directory tsan-run
	$(MAKE) --no-print-directory fuzz-run
	$(MAKE) --no-print-directory web-test

# ThreadSanitizer cannot share a build with AddressSanitizer, so it has a folder of its own and
# builds only the publisher and engine tests.
tsan: deps
	@$(MAKE) --no-print-directory tsan-run

# One suite's tests of a filter under ThreadSanitizer; a filter that selects none fails.
tsan_suite = ./$(TSAN_DIR)/tests/$(1) --gtest_list_tests --gtest_filter='$(2)' | grep -q '^  ' && \
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./$(TSAN_DIR)/tests/$(1) --gtest_filter='$(2)'

tsan-run:
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYROUTES_TSAN=ON -DSKYROUTES_BENCH=OFF
	cmake --build $(TSAN_DIR) -j $(JOBS) --target publisher_tests engine_tests
	$(call tsan_suite,publisher_tests,$(TSAN_FILTER))
	$(call tsan_suite,engine_tests,$(TSAN_ENGINE_FILTER))

# libFuzzer needs clang; the libraries are instrumented in a folder of their own.
fuzz: deps
	@$(MAKE) --no-print-directory fuzz-run

fuzz-build:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYROUTES_FUZZ=ON -DSKYROUTES_TESTS=OFF -DSKYROUTES_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz-run: fuzz-build
	fuzz/run.sh $(CURDIR)/$(FUZZ_DIR)/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: release
	./$(RELEASE_DIR)/bench/engine_bench
	./$(RELEASE_DIR)/bench/game_bench

# The browser build: Emscripten, Chromium and the npm packages of web/ are its own, so make play and
# make release install none of them; make test does, for the page test. Debian's Emscripten finds
# its acorn among Debian's node modules.
WEB_DIR     := build/web
WEB_PORT    ?= 8765
WEB_SQLITE  := web/node_modules/better-sqlite3/deps/sqlite3
export NODE_PATH := /usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

web-deps: deps
	@bash scripts/install-deps.sh --web
	cd web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
	cd $(WEB_SQLITE) && sha256sum --check --quiet $(CURDIR)/web/sqlite-amalgamation.sha256

web: web-deps
	emcmake cmake -S . -B $(WEB_DIR)/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DSKYROUTES_SQLITE_DIR=$(CURDIR)/$(WEB_SQLITE)
	cmake --build $(WEB_DIR)/cmake -j $(JOBS)
	cp $(WEB_DIR)/cmake/skyroutes.js $(WEB_DIR)/cmake/skyroutes.wasm $(WEB_DIR)/cmake/skyroutes.data $(WEB_DIR)/
	sed "s/@WASM_BYTES@/$$(stat -c %s $(WEB_DIR)/skyroutes.wasm)/" web/index.html > $(WEB_DIR)/index.html

web-serve: web
	python3 tools/web-serve --root $(WEB_DIR) --port $(WEB_PORT)

# Headless Chromium plays the served page (web/test/play.mjs); the last step of make test.
web-test: web
	node web/test/play.mjs $(WEB_DIR)

# The page's start-up and frame figures (web/test/measure.mjs; WEB_MEASURE="--loads=5 --profile").
web-measure: web
	node web/test/measure.mjs $(WEB_DIR) $(WEB_MEASURE)

clean:
	rm -rf build
