# The two commands that matter: `make run` (play) and `make test` (the whole suite).
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test
WASM := build/wasm
WEB := build/web
ARGS ?=
# `make test CXX=clang++` builds the suite with another compiler, in a build folder of its own.
ifneq ($(origin CXX),default)
TEST := build/test-$(notdir $(CXX))
TEST_COMPILER := -DCMAKE_CXX_COMPILER=$(CXX)
endif
MAKEFLAGS += --no-print-directory

.PHONY: setup release run demo test reliability fuzz soak bench content gallery serve-remote web-configure web serve-web test-web clean

setup:
	@./scripts/setup

release: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target hideout

run: release
	./$(RELEASE)/app/hideout $(ARGS)

# Plays every level headless with the bot, from a fresh data folder: for machines without a display.
# In the second level the bot lets the clock run out and revives, once with cash, once with a video.
# The session is recorded: `hideout --replay build/demo-session.jsonl` plays it again in a window.
# Each completed level's figures (time, taps, penalties, camera moves, how visible each object to
# find was) go to build/levels.csv.
demo: release
	@rm -rf build/demo-data
	./$(RELEASE)/app/hideout --headless --data-dir build/demo-data --autoplay all --bot-fail 2 --record build/demo-session.jsonl \
	  --levels-csv build/levels.csv

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer: the suite runs under both.
test: setup
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DHIDEOUT_SANITIZE=ON -DHIDEOUT_WERROR=ON $(TEST_COMPILER) >/dev/null
	@cmake --build $(TEST) -j$(JOBS)
	@cd $(TEST) && ctest -j$(JOBS) --output-on-failure --timeout 600

# The kill campaign: the bot's sessions SIGKILLed at random moments on one carried data folder,
# each restart checked for a sound store and every shown win kept. RUNS= sets the count.
RUNS ?= 1000
reliability: setup
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DHIDEOUT_SANITIZE=ON -DHIDEOUT_WERROR=ON $(TEST_COMPILER) >/dev/null
	@cmake --build $(TEST) -j$(JOBS) --target hideout
	@python3 tests/reliability/kill_harness.py --binary $(TEST)/app/hideout --runs $(RUNS)

# libFuzzer over the scene loader, the settings loader, the recording reader and image decoding,
# FUZZ_SECONDS each (three at a time); corpora in tests/fuzz/corpus/, crashes in tests/fuzz/regressions/.
FUZZ_SECONDS ?= 60
FUZZ := build/fuzz
fuzz: setup
	@cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DHIDEOUT_SANITIZE=ON -DHIDEOUT_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ) -j$(JOBS) --target fuzz_scene fuzz_settings fuzz_replay fuzz_image fuzz_remote fuzz_datafile
	@FUZZ_SECONDS=$(FUZZ_SECONDS) ./tests/fuzz/run.sh $(FUZZ) scene settings replay image remote datafile

# The bot plays SOAK_LEVELS (2,000) levels in one process headless, then SOAK_WINDOW_LEVELS (100)
# drawn in an offscreen window; what the engine holds (on the GPU too) is printed and compared on
# every scene load, and resident memory after the last level against after level 100.
SOAK_LEVELS ?= 2000
SOAK_WINDOW_LEVELS ?= 100
soak: setup
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DHIDEOUT_SANITIZE=ON -DHIDEOUT_WERROR=ON $(TEST_COMPILER) >/dev/null
	@cmake --build $(TEST) -j$(JOBS) --target soak
	@ASAN_OPTIONS=quarantine_size_mb=0 ./$(TEST)/tests/soak/soak $(SOAK_LEVELS) | grep -v '^bot: '
	@ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0 ./$(TEST)/tests/soak/soak $(SOAK_WINDOW_LEVELS) window | grep -v '^bot: '

bench: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target hideout_bench
	./$(RELEASE)/bench/hideout_bench --benchmark_out=build/bench.json --benchmark_out_format=json

# Serves content/remote (the bundled copy of the maker's server files) on this machine only:
# `make run ARGS="--remote-base http://127.0.0.1:8080/"` plays against it.
serve-remote: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target serve_remote
	./$(RELEASE)/tools/serve_remote content/remote $(or $(PORT),8080)

# Rewrites every generated file in content/ from tools/ (level scenes, templates, meshes, materials,
# icons, sounds): from any clone, byte for byte what is committed.
content: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target content

# Every level scene played from a fresh install and drawn offscreen (objective, play at two camera
# poses, level complete) into build/gallery/, laid out in build/gallery/index.html.
gallery: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target gallery
	@rm -rf build/gallery
	./$(RELEASE)/tools/gallery build/gallery

# The browser build: emscripten, with libraries built from Debian's sources into a cache outside
# the checkout (scripts/web-deps). Debian's emscripten finds acorn only through NODE_PATH, and
# CMake's try_run needs node without its own fetch.
web-configure web serve-web test-web: export NODE_PATH := /usr/share/nodejs
web-configure:
	@./scripts/setup web
	@prefix=$$(JOBS=$(JOBS) ./scripts/web-deps) && emcmake cmake -S . -B $(WASM) -DCMAKE_BUILD_TYPE=Release \
	  -DHIDEOUT_WEB_PREFIX=$$prefix -DHIDEOUT_WEB_SITE=$(CURDIR)/$(WEB) \
	  "-DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node);--no-experimental-fetch" >/dev/null

web: web-configure
	@cmake --build $(WASM) -j$(JOBS) --target hideout

# The engine, game and end-to-end tests compiled to wasm and run under Node, except the cases that
# need what a browser has not (fork, setrlimit, threads, the player as a program of its own); then
# the page in headless Chromium, against the desktop player's offscreen picture of the menu.
test-web: web
	@cmake --build $(WASM) -j$(JOBS) --target engine_tests game_tests e2e_tests
	@skipped=$$(grep -v '^#' tests/web/skipped-under-node.txt | paste -sd'|') && \
	  cd $(WASM) && ctest -j$(JOBS) --output-on-failure --timeout 600 -E "$$skipped"
	@cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DHIDEOUT_SANITIZE=ON -DHIDEOUT_WERROR=ON >/dev/null
	@cmake --build $(TEST) -j$(JOBS) --target hideout
	@# Mesa leaves its driver allocations to the exit: only the picture matters here. From the splash,
	@# as the page starts, so that the maker's SDK has put a promoted app on the menu: Accept at
	@# 0.5 s, the splash's 3 s, then the menu's entrance.
	@rm -rf build/web-menu-data
	@ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen ./$(TEST)/app/hideout --data-dir build/web-menu-data --scene 0 \
	  --input tests/web/accept-consent.input --frames 300 --screenshot build/native-menu.png >/dev/null
	@mkdir -p build/npm && (cmp -s tests/web/package-lock.json build/npm/package-lock.json || \
	  (cp tests/web/package.json tests/web/package-lock.json build/npm/ && cd build/npm && npm ci --silent --no-audit --no-fund))
	@NODE_PATH=$(CURDIR)/build/npm/node_modules HIDEOUT_WEB_SITE=$(CURDIR)/$(WEB) HIDEOUT_MENU_PNG=$(CURDIR)/build/native-menu.png \
	  node --test tests/web/

# Serves the browser build on this machine only: open http://127.0.0.1:8000/
serve-web: web
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB) 8000

clean:
	rm -rf build
