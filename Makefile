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
