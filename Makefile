# The two commands of the README. Both install what is missing first.
BUILD ?= build
CORE_BUILD ?= build-core
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test build core setup install package fuzz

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

# Installs into PREFIX (no root needed for a folder of your own), e.g. make install PREFIX=~/.local
PREFIX ?= /usr/local
# Then the desktop's caches there learn the chord-file type and which program opens it (a Debian
# package leaves that to dpkg's triggers).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then \
	  update-mime-database $(PREFIX)/share/mime; \
	  update-desktop-database -q $(PREFIX)/share/applications; \
	fi

# The Debian package, written into $(BUILD): tonevane_<version>_<architecture>.deb
package: build
	@cmake --build $(BUILD) --target package

# Every fuzz target for FUZZ_SECONDS each (clang's libFuzzer, window-free build); an input that
# breaks a reader is kept in fuzz/corpus/TARGET/, which every test run replays.
fuzz: setup
	@CXX=clang++ CC=clang cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTONEVANE_CORE_ONLY=ON \
		-DTONEVANE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers program_data
	@bash scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)
