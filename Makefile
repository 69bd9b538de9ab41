# The two commands that matter: `make run` (play) and `make test` (the whole suite).
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test
ARGS ?=
# `make test CXX=clang++` builds the suite with another compiler, in a build folder of its own.
ifneq ($(origin CXX),default)
TEST := build/test-$(notdir $(CXX))
TEST_COMPILER := -DCMAKE_CXX_COMPILER=$(CXX)
endif
MAKEFLAGS += --no-print-directory

.PHONY: setup release run demo test bench content clean

setup:
	@./scripts/setup

release: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target hideout

run: release
	./$(RELEASE)/app/hideout $(ARGS)

# Plays every level headless with the bot, from a fresh data folder: for machines without a display.
# The session is recorded: `hideout --replay build/demo-session.jsonl` plays it again in a window.
demo: release
	@rm -rf build/demo-data
	./$(RELEASE)/app/hideout --headless --data-dir build/demo-data --autoplay all --record build/demo-session.jsonl

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer: the suite runs under both.
test: setup
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DHIDEOUT_SANITIZE=ON -DHIDEOUT_WERROR=ON $(TEST_COMPILER) >/dev/null
	@cmake --build $(TEST) -j$(JOBS)
	@cd $(TEST) && ctest -j$(JOBS) --output-on-failure --timeout 600

bench: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target hideout_bench
	./$(RELEASE)/bench/hideout_bench --benchmark_out=build/bench.json --benchmark_out_format=json

# Rewrites every generated file in content/ from tools/ (level scenes, templates, meshes, materials,
# icons, sounds): from any clone, byte for byte what is committed.
content: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target content

clean:
	rm -rf build
