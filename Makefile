# Mozaro: make run | make test | make bench | make fuzz
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

.PHONY: deps run build test bench fuzz clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOZARO_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS)

run: build
	./build/release/bin/mozaro

test: deps
	@cmake -S . -B build/test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DMOZARO_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build/bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DMOZARO_TESTS=OFF -DMOZARO_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bin/bench_*; do if [ -x "$$b" ]; then (cd build/bench && "../../$$b") || exit 1; fi; done

FUZZ_SECONDS ?= 60
fuzz: deps
	@CXX=clang++-14 cmake -S tests/fuzz -B build/fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@for f in build/fuzz/fuzz_*; do [ -x "$$f" ] && { echo "== $$f"; mkdir -p build/fuzz/corpus/$$(basename $$f); "$$f" -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus/$$(basename $$f) 2>&1 | tail -n 3; }; done

clean:
	rm -rf build
