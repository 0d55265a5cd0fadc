# Front door for people and CI. `make run` starts the app, `make test` runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps release debug run test test-release test-debug bench format clean

deps:
	./scripts/install-deps

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

run: release
	./build/release/app/tovi $(ARGS)

test-release: release
	ctest --preset release -j $(JOBS)

# AddressSanitizer and UBSan build of everything, with the same tests.
test-debug: debug
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --preset debug -j $(JOBS)

test: test-release test-debug

bench: deps
	cmake --preset release -DTOVI_BUILD_BENCH=ON
	cmake --build --preset release -j $(JOBS) --target tovi_bench bare_sdl_loop tovi
	./build/release/bench/tovi_bench

format:
	find src apps tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
