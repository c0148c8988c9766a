# A thin front for the CMake presets. Every target first installs the packages that it needs and are missing.

FILE ?= examples/sales.htm
SECONDS ?= 600
SOURCES = $(shell find apps bench fuzz include platform src tests -name '*.h' -o -name '*.cpp')

.PHONY: all run test test-asan test-tsan fuzz bench check format clean packages packages-build packages-clang packages-format \
	packages-bench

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

# Clean but for what the suppressions name, and stopping at the first report.
TSAN_OPTIONS = suppressions=$(CURDIR)/tests/tsan/suppressions.txt halt_on_error=1 second_deadlock_stack=1

test-tsan: build/tsan/build.ninja  ## the streaming road, the page store and imports of large pages under ThreadSanitizer
	cmake --build --preset tsan --target test_import_stream test_base ovhost
	TSAN_OPTIONS="$(TSAN_OPTIONS)" all_proxy=http://127.0.0.1:9 build/tsan/bin/test_import_stream --gtest_brief=1
	TSAN_OPTIONS="$(TSAN_OPTIONS)" build/tsan/bin/test_base --gtest_brief=1 --gtest_filter='PageStore*:SmallBlocks*'
	TSAN_OPTIONS="$(TSAN_OPTIONS)" scripts/tsan-imports build/tsan/bin/ovhost

fuzz: build/asan/build.ninja  ## runs every fuzzer for SECONDS
	cmake --build --preset asan
	scripts/fuzz $(SECONDS)

bench: build/release/build.ninja packages-bench
	cmake --build --preset release
	@for bench in $(basename $(notdir $(wildcard bench/*_bench.cpp))); do echo; echo "== $$bench"; build/release/bin/$$bench || exit; done

check: packages-format  ## formatting and the order of includes
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-includes

format: packages-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

# The groups of packages.txt.
packages:
	@scripts/install-packages >&2
packages-build:
	@scripts/install-packages build >&2
packages-clang:
	@scripts/install-packages build clang >&2
packages-format:
	@scripts/install-packages format >&2
packages-bench:
	@scripts/install-packages bench >&2

# The release preset builds with g++, the others with clang.
build/release/build.ninja: | packages-build
	@cmake --preset release >&2

build/%/build.ninja: | packages-clang
	@cmake --preset $* >&2
