# Thin wrapper over CMake. `make run` opens the designer, `make test` runs every test.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: setup configure build run test bench format clean

setup:
	bash scripts/setup.sh

configure: setup
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET)

run: configure
	cmake --build --preset $(PRESET) --target tindrel
	$(BUILD_DIR)/tindrel

# Window tests need a display; one virtual X server serves the whole run.
test: build
	xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset $(PRESET)

bench: build
	$(BUILD_DIR)/tests/tindrel_bench

format:
	find app src tests -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
