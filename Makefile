# make run    installs what is missing, builds and starts KORMIST
# make test   installs what is missing, builds and runs every test
# make screenshots   pictures of the real windows under Xvfb, in build/screenshots/ (and at
#                    QT_SCALE_FACTOR=2 in build/screenshots/scale2/)
# make test-sanitize  every test again, built with AddressSanitizer and UBSan (build-sanitize/)
# make fuzz   runs each libFuzzer target FUZZ_SECONDS (default 60) seconds (build-fuzz/)
# make bench  times start-up, file work, typing and the scenarios; writes docs/performance.md
# make format   formats the C++ sources with clang-format (.clang-format)
# make format-check  fails when a source is not formatted (run by CI)
# make install   installs the program, its menu entry, icons, metainfo, the type of project files
#                and the manual page (PREFIX, default /usr/local), and updates the desktop's caches
# make package   builds the Debian package build/kormist_VERSION_ARCH.deb

PACKAGES := cmake make g++ libgtest-dev qt6-base-dev xvfb xauth x11-apps x11-utils imagemagick \
            xdotool fonts-liberation fonts-dejavu-core openbox \
            poppler-utils unzip desktop-file-utils appstream dpkg-dev file clang-format libc-l10n \
            lintian shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin man-db chromium
BUILD    := build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test screenshots clean bench format format-check

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "There is no display to show KORMIST on (neither DISPLAY nor WAYLAND_DISPLAY is set); run 'make screenshots' to see its windows as pictures instead."; \
	  exit 1; \
	fi
	./$(BUILD)/kormist

test: build
	@runtime=$$(mktemp -d); \
	XDG_RUNTIME_DIR=$$runtime QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS); \
	status=$$?; rm -rf $$runtime; exit $$status

screenshots: build
	tools/screenshots.sh $(BUILD)
	tools/screenshots.sh $(BUILD) 2

# Every C++ source and header the repository holds.
FORMAT_SOURCES = $(shell git ls-files '*.cpp' '*.h')

format:
	@$(MAKE) --no-print-directory deps PACKAGES=clang-format
	@clang-format -i $(FORMAT_SOURCES) && echo "Formatted $(words $(FORMAT_SOURCES)) sources."

format-check:
	@$(MAKE) --no-print-directory deps PACKAGES=clang-format
	@clang-format --dry-run --Werror $(FORMAT_SOURCES) && echo "All $(words $(FORMAT_SOURCES)) sources are formatted."

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target bench-programs
	bench/run.sh $(BUILD)

SANITIZE_BUILD := build-sanitize
FUZZ_BUILD     := build-fuzz
FUZZ_SECONDS   ?= 60
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: test-sanitize fuzz

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" $(CMAKE_OPTIONS) \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@runtime=$$(mktemp -d); \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	XDG_RUNTIME_DIR=$$runtime QT_QPA_PLATFORM=offscreen \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS); \
	status=$$?; rm -rf $$runtime; exit $$status

fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="clang libclang-rt-14-dev cmake make"
	cmake -S tests/fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) tests/fuzz/run.sh $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

PREFIX ?= /usr/local

.PHONY: install package

# Into the system itself (no DESTDIR), the desktop learns the new project type and menu
# entry at once, as the package's triggers teach it; a staged install leaves that to
# whoever installs the staged files.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip
	@if [ -z "$(DESTDIR)" ]; then \
	  ! command -v update-mime-database >/dev/null || update-mime-database $(PREFIX)/share/mime; \
	  ! command -v update-desktop-database >/dev/null || update-desktop-database -q $(PREFIX)/share/applications; \
	  [ ! -f $(PREFIX)/share/icons/hicolor/icon-theme.cache ] || gtk-update-icon-cache -q $(PREFIX)/share/icons/hicolor; \
	fi

package: build
	cd $(BUILD) && cpack --config CPackConfig.cmake
