# Orrandel: the first two targets are the whole story.
#   make play   installs what is missing, builds, generates the content, starts the game
#   make test   the same set-up, then every test

BUILD   ?= build
RUN_DIR := $(BUILD)/run
PACKAGES := g++ cmake ninja-build pkg-config \
            libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev \
            libvorbis-dev libogg-dev libfontconfig-dev libpng-dev fonts-ipafont-gothic \
            libgl1-mesa-dri libgtest-dev libgmock-dev libbenchmark-dev

.PHONY: play test deps build bench clean

play: build
	cd $(RUN_DIR) && ../orrandel

test: build
	cd $(BUILD) && ctest --output-on-failure -j2 --timeout 600

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run:"; echo "  sudo apt-get install $$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD)

bench: build
	@for b in $(CURDIR)/$(BUILD)/bench_*; do echo "== $$b"; (cd $(RUN_DIR) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $$b); done

clean:
	rm -rf $(BUILD)
