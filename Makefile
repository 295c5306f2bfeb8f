# Skyroutes: `make play` runs the game, `make test` runs every test.
RELEASE_DIR := build/release
TEST_DIR    := build/test
JOBS        ?= $(shell nproc)

.PHONY: play test deps release test-build bench clean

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

test: test-build
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

bench: release
	./$(RELEASE_DIR)/bench/engine_bench

clean:
	rm -rf build
