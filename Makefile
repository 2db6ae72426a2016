# The two set-up commands: `make run` and `make test`.
BUILD ?= build
SAN_BUILD ?= build-san
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELL_WERROR=ON
# The second build of `make test`: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, plus the fuzz targets, built with clang.
SAN_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
	-DTARNWELL_SANITIZE=ON -DTARNWELL_FUZZ=ON -DTARNWELL_BENCH=OFF
FUZZ_SECONDS ?= 300
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2

PREFIX ?= /usr/local

.PHONY: all deps configure build run test test-main test-sanitized bench fuzz install package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) --parallel

run: build
	./$(BUILD)/src/app/tarnwell

test: test-main test-sanitized

test-main: build
	cd $(BUILD) && $(CTEST)

test-sanitized: deps
	@cmake -S . -B $(SAN_BUILD) $(SAN_FLAGS) -DTARNWELL_FUZZ_SECONDS=5 >/dev/null
	@cmake --build $(SAN_BUILD) --parallel
	cd $(SAN_BUILD) && $(CTEST)

# Each fuzz target for FUZZ_SECONDS (default 5 minutes) instead of seconds.
fuzz: deps
	@cmake -S . -B $(SAN_BUILD) $(SAN_FLAGS) -DTARNWELL_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build $(SAN_BUILD) --parallel
	cd $(SAN_BUILD) && ctest --output-on-failure -R '^fuzz_'

# Honours PREFIX and DESTDIR.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# tarnwell_<version>_<arch>.deb in this folder.
package: build
	cd $(BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD)/package
	cp $(BUILD)/package/tarnwell_*.deb .

bench: build
	./$(BUILD)/bench/tarnwell_bench
	./$(BUILD)/bench/tarnwell_startup_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
