# The everyday commands, over the presets of CMakePresets.json: `make test PRESET=sanitize`.
PRESET ?= release
BUILD_DIR := build$(if $(filter-out release,$(PRESET)),/$(PRESET))

.PHONY: build run test bench format packages

build: packages
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)
	cmake --build $(BUILD_DIR) $(if $(TARGET),--target $(TARGET))

run: TARGET = strumbook
run: build
	$(BUILD_DIR)/bin/strumbook

test: build
	ctest --test-dir $(BUILD_DIR) --parallel $${CTEST_PARALLEL_LEVEL:-$$(nproc)} --output-on-failure --timeout 600

# RECORDINGS=folder adds the figures of the audio engine on real guitars.
bench: TARGET = bench
bench: build
	$(if $(RECORDINGS),STRUMBOOK_RECORDINGS=$(RECORDINGS)) $(BUILD_DIR)/bin/bench

format: packages
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

packages:
	@scripts/install-packages
