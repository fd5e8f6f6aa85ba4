# The README's two commands are `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

.PHONY: all deps build run test asan bench format clean install package

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run "$(BUILD)"

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Installs both programs, their data, menu entry, icons, file type and manual
# pages under PREFIX; DESTDIR, when set, is put in front of every path. An
# install in place tells the desktop about the new file type and menu entry
# (a package does this through its triggers).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then \
	  update-mime-database $(PREFIX)/share/mime || true; \
	  update-desktop-database -q $(PREFIX)/share/applications || true; \
	  gtk-update-icon-cache -q -t $(PREFIX)/share/icons/hicolor 2>/dev/null || true; \
	fi

# The Debian package velund_<version>_<arch>.deb, written here.
package: build
	rm -f $(BUILD)/packages/*.deb
	cpack -G DEB --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/packages
	cp $(BUILD)/packages/velund_*.deb .

# AddressSanitizer + UndefinedBehaviorSanitizer build and test run.
asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELUND_SANITIZE=ON -DVELUND_BUILD_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/velund-bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
