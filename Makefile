# Front door for people and CI. `make run` starts the app, `make test` runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps release debug run test test-release test-debug bench fuzz format clean

deps:
	./scripts/install-deps

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# The app against the stand-in publisher with demo answers and files (port
# 8421, the build's default publisher), both stopped however the run ends
# (scripts/run). Builds only what it runs: the app (with the host frame and
# the game modules) and the publisher.
run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target tovi tovi-publisher
	exec ./scripts/run $(ARGS)

# Tests keep their scratch files under build/tmp, on the build's own disk,
# rather than in a /tmp that may be small.
TEST_TMP = $(CURDIR)/build/tmp

test-release: release
	mkdir -p $(TEST_TMP)
	TMPDIR=$(TEST_TMP) ctest --preset release -j $(JOBS)

# AddressSanitizer and UBSan build of everything, with the same tests.
test-debug: debug
	mkdir -p $(TEST_TMP)
	TMPDIR=$(TEST_TMP) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --preset debug -j $(JOBS)

test: test-release test-debug

# Each figure beside its reference, in the same run: the engine's benchmarks
# (with the bare SDL fill and the per-object times at 1,000 to 100,000 objects),
# the whole-game scripts with and without their shots, and the window's cost
# beside the bare SDL loop under Xvfb.
bench: deps
	cmake --preset release -DTOVI_BUILD_BENCH=ON
	cmake --build --preset release -j $(JOBS)
	./build/release/bench/tovi_bench
	./bench/games/whole-games.sh build/release
	./bench/idle/idle-cpu.sh build/release
	./bench/startup/startup.sh build/release

# libFuzzer targets (fuzz/) built with clang in build/fuzz, each run for
# FUZZ_SECONDS (60 by default). Not part of `make test` or CI.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz:
	./scripts/install-deps --fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) JOBS=$(JOBS) ./scripts/fuzz

format: deps
	find src apps tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i
	./scripts/format-libraries

clean:
	rm -rf build
