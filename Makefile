# The two commands of the README. Both install what is missing first.
BUILD ?= build
CORE_BUILD ?= build-core
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test build core setup fuzz

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/tonevane

# Every test: the full build, then the window-free libraries built and tested alone without Qt,
# under AddressSanitizer and UndefinedBehaviorSanitizer; both replay the fuzz corpora.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cmake -S . -B $(CORE_BUILD) -G Ninja -DTONEVANE_CORE_ONLY=ON -DTONEVANE_SANITIZE=ON >/dev/null
	@cmake --build $(CORE_BUILD) -j $(JOBS)
	@cd $(CORE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each (clang's libFuzzer, window-free build); an input that
# breaks a reader is kept in fuzz/corpus/TARGET/, which every test run replays.
fuzz: setup
	@CXX=clang++ CC=clang cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTONEVANE_CORE_ONLY=ON \
		-DTONEVANE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers program_data
	@bash scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)
