# The two set-up commands are `make run` and `make test`; both install what is missing first.
PRESET ?= dev
JOBS ?= $(shell nproc)

.PHONY: bootstrap build run test bench asan fuzz-smoke format clean

bootstrap:
	@bash scripts/bootstrap.sh

build: bootstrap
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/app/stuntline

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target stuntline_bench
	./build/release/bench/stuntline_bench

asan: bootstrap
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# Every fuzz target for a minute (clang, build/fuzz); fuzz/run.sh SECONDS runs them longer.
fuzz-smoke: bootstrap
	@bash fuzz/run.sh 60

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
