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

.PHONY: play test deps release test-build window-build tsan tsan-run fuzz fuzz-build fuzz-run bench clean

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
test: test-build window-build
	ctest --test-dir $(TEST_DIR) --output-on-failure --no-tests=error -j $(JOBS)
	$(WINDOW_RUN) ctest --test-dir $(WINDOW_DIR) --output-on-failure --no-tests=error -j $(JOBS)
	$(MAKE) --no-print-directory tsan-run
	$(MAKE) --no-print-directory fuzz-run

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

clean:
	rm -rf build
