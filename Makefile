# The two set-up commands: `make demo` and `make test`; `make install PREFIX=...`.
BUILD ?= build
SANBUILD ?= build-san
PREFIX ?= /usr/local
PACKAGES = g++ cmake ninja-build libncurses-dev libgtest-dev tmux

.PHONY: all deps build demo test sanitize install clean

all: build

deps:
	@sh tools/check-packages.sh $(PACKAGES)

# The package check comes first, also under make -j: configuring needs cmake.
$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# Only what the demo runs is built before the menu starts.
demo: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target jex_demo
	sh tools/make-demo.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

sanitize: deps
	cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJEX_SANITIZE=ON
	cmake --build $(SANBUILD)
	cd $(SANBUILD) && ctest --output-on-failure -j$$(nproc)

install: build
	sh tools/install.sh $(BUILD) $(PREFIX)

clean:
	rm -rf $(BUILD) $(SANBUILD)
