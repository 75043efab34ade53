# make run    installs what is missing, builds and starts KORMIST
# make test   installs what is missing, builds and runs every test
# make screenshots   pictures of the real windows under Xvfb, in build/screenshots/

PACKAGES := cmake make g++ libgtest-dev qt6-base-dev xvfb xauth x11-apps imagemagick \
            xdotool fonts-liberation fonts-dejavu-core openbox
BUILD    := build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test screenshots clean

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
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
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

clean:
	rm -rf $(BUILD)
