# The two commands of the README: `make play` and `make test`.
BUILD    ?= build
TYPE     ?= Release
SANITIZE ?= OFF
JOBS     ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build test play clean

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

clean:
	rm -rf build build-* *.configure.log
