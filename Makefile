# The two commands of the README: `make play` and `make test`.
BUILD    ?= build
TYPE     ?= Release
SANITIZE ?= OFF
JOBS     ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build test play clean fuzz fuzz-smoke

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) -DVEX_SANITIZE=$(SANITIZE) $(CMAKE_ARGS) > $(BUILD).configure.log 2>&1 || (cat $(BUILD).configure.log; exit 1)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD)

# Fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) in build-fuzz/.
fuzz:
	@bash scripts/install-deps.sh fuzz
	@cmake -S . -B build-fuzz -DVEX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang > build-fuzz.configure.log 2>&1 || (cat build-fuzz.configure.log; exit 1)
	@cmake --build build-fuzz --target fuzz_all -j $(JOBS)

# Every fuzz target for 20 s; fails on any finding.
fuzz-smoke: fuzz
	@bash scripts/fuzz.sh smoke 20

clean:
	rm -rf build build-* *.configure.log

# The game in a browser (README): build-web/ holds index.html, vexlore.js, .wasm and .data.
# Debian's emscripten finds its acorn only through NODE_PATH when another node is on the PATH.
WEB_BUILD ?= build-web
.PHONY: web web-test
WEB_ENV = NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}

web:
	@bash scripts/install-web-deps.sh
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release > $(WEB_BUILD).configure.log 2>&1 || (cat $(WEB_BUILD).configure.log; exit 1)
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Plays the page in headless chromium with a phone's touch screen; pictures in $(WEB_BUILD)/web-test/.
web-test: web
	@bash scripts/install-web-deps.sh --test
	@node web/test/web-test.mjs $(WEB_BUILD)
