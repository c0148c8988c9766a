# A thin front for the CMake presets. Every target first installs the packages that are missing.

FILE ?= examples/sales.htm
SECONDS ?= 600
SOURCES = $(shell find apps bench fuzz include platform src tests -name '*.h' -o -name '*.cpp')

.PHONY: all run test test-asan fuzz bench check format clean packages

all: build/release/build.ninja  ## build/release/bin/ovhost and build/release/lib/libovhtmrw.so
	@cmake --build --preset release --target ovhost >&2

run: all  ## imports FILE and prints the workbook
	@build/release/bin/ovhost import "$(FILE)"

test: build/release/build.ninja
	cmake --build --preset release
	ctest --preset release --parallel $$(nproc)

test-asan: build/asan/build.ninja  ## the same tests under ASan and UBSan
	cmake --build --preset asan
	ctest --preset asan --parallel $$(nproc)

fuzz: build/asan/build.ninja  ## runs every fuzzer for SECONDS
	cmake --build --preset asan
	scripts/fuzz $(SECONDS)

bench: build/release/build.ninja
	cmake --build --preset release
	@for bench in $(basename $(notdir $(wildcard bench/*_bench.cpp))); do echo; echo "== $$bench"; build/release/bin/$$bench || exit; done

check: packages  ## formatting and the order of includes
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-includes

format: packages
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

packages:
	@scripts/install-packages >&2

build/%/build.ninja: | packages
	@cmake --preset $* >&2
