# Orrandel: the first two targets are the whole story.
#   make play   installs what is missing, builds, generates the content, starts the game
#   make test   the same set-up, then every test
#   make install [PREFIX=/usr/local] [DESTDIR=...]   installs the game;
#                make uninstall removes what the last install put there
#   make deb     a Debian package of the same files (apt install ./orrandel_*.deb)
#   make fuzz      every fuzz target for a short time (clang, own build folder)
#   make sanitize  everything under AddressSanitizer and UBSan: every test,
#                  a long scripted game and a few monkey runs (own build folder)
#   make sanitize-monkey  MONKEY_RUNS monkey runs (300 by default), MONKEY_JOBS
#                  at a time, on the sanitizer build
#   make web       the game for the browser: a page in build-web/page to serve
#                  from any static file server (see the README)
#   make web-test  the page in headless Chromium: a stage, pictures and a
#                  desktop-recorded replay verified in the browser

BUILD   ?= build
RUN_DIR := $(BUILD)/run
PACKAGES := g++ cmake ninja-build pkg-config \
            libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libepoxy-dev \
            libvorbis-dev libogg-dev libfontconfig-dev libpng-dev fonts-ipafont-gothic fonts-lato fonts-dejavu-core \
            libgl1-mesa-dri libgtest-dev libgmock-dev libbenchmark-dev \
            desktop-file-utils appstream dpkg-dev file
# (The last four check the installed desktop entry and metainfo and build the
# Debian package: dpkg-shlibdeps and file find the libraries it depends on.)
PREFIX  ?= /usr/local

# The frame report's pacing part runs the real loop in a window on Xvfb.
BENCH_PACKAGES := $(PACKAGES) xvfb

# The fuzz build also needs clang and its sanitizer and fuzzer runtimes.
FUZZ_PACKAGES := $(PACKAGES) clang libclang-rt-14-dev
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 20
SANITIZE_BUILD ?= build-sanitize
# Stop at the first report (stacks at malloc by the fast unwinder: the slow
# one deadlocks in libgcc when the GL driver's JIT registers its frames, and
# that JIT frees with free() what it made with new, so mismatches are off;
# the driver's shader disk cache is off; the runtime's watch on the
# thread-local blocks of modules opened with dlopen is off, since it misreads
# one that starts 16 bytes past a page and the exit-time leak scan then
# crashes without a report);
# leaks inside the system's graphics, sound and font libraries are theirs,
# not ours. (The build sets the same for the programs it runs itself: the
# generator and the tests.)
# An allocation too large to map gives null, as without the sanitizer.
SANITIZE_ENV := MESA_SHADER_CACHE_DISABLE=true \
                ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:allocator_may_return_null=1:alloc_dealloc_mismatch=0:intercept_tls_get_addr=0 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0

# Monkey runs (tests/sanitize/monkey.sh): random play over the menus, games,
# result, replay save and playback, half of them with the invulnerable fixture.
MONKEY_RUNS ?= 300
MONKEY_JOBS ?= 4

# The browser build: Debian's Emscripten; its libraries (SDL2, SDL2_image,
# SDL2_ttf, FreeType, Ogg, Vorbis) fetched from Debian's source packages and
# built once into WEB_CACHE (nothing is fetched once it holds them); the
# game's generated data and fonts packaged beside the program.
# Emscripten work-arounds: its cache is ours and not frozen (Debian ships it
# frozen and empty), and its optimiser finds acorn through NODE_PATH.
WEB_PACKAGES := emscripten dpkg-dev fontconfig
WEB_TEST_PACKAGES := $(WEB_PACKAGES) chromium chromium-driver
WEB_BUILD ?= build-web
WEB_CACHE ?= $(CURDIR)/.web-cache
WEB_JOBS  ?= 2
# The faces the game asks for (src/app/language_resources.cpp): the page
# carries the files fontconfig picks for them here.
WEB_FONT_FACES := IPAGothic Lato:style=Semibold DejaVuSans
WEB_ENV := EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs EM_CACHE=$(WEB_CACHE)/emcache WEB_JOBS=$(WEB_JOBS)

.PHONY: play test deps build bench bench-deps clean fuzz fuzz-deps install-packages sanitize sanitize-build sanitize-monkey \
        install uninstall deb web web-deps web-test

play: build
	cd $(RUN_DIR) && ../orrandel

test: build
	cd $(BUILD) && ctest --output-on-failure -j2 --timeout 600

deps:
	@$(MAKE) --no-print-directory install-packages NEEDED="$(PACKAGES)"

fuzz-deps:
	@$(MAKE) --no-print-directory install-packages NEEDED="$(FUZZ_PACKAGES)"

install-packages:
	@missing=$$(for p in $(NEEDED); do \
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

# DESTDIR, when set, is put in front of every installed path (staging).
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes what the last install from this build put there (its manifest),
# and the folders that leaves empty inside the prefix.
uninstall:
	@manifest=$(BUILD)/install_manifest.txt; \
	[ -f "$$manifest" ] || { echo "Nothing was installed from $(BUILD)."; exit 1; }; \
	root="$(DESTDIR)$(PREFIX)"; count=0; \
	while IFS= read -r file || [ -n "$$file" ]; do \
	  rm -f -- "$(DESTDIR)$$file" || exit 1; count=$$((count + 1)); \
	  dir=$$(dirname -- "$(DESTDIR)$$file"); \
	  while [ "$${dir#$$root/}" != "$$dir" ] && rmdir -- "$$dir" 2>/dev/null; do dir=$$(dirname -- "$$dir"); done; \
	done < "$$manifest"; \
	echo "Removed the $$count installed files."

deb: build
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/orrandel_*.deb

bench-deps:
	@$(MAKE) --no-print-directory install-packages NEEDED="$(BENCH_PACKAGES)"

bench: bench-deps build
	@for b in $(CURDIR)/$(BUILD)/bench_*; do echo "== $$b"; (cd $(RUN_DIR) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $$b); done

fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DORRANDEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) --target fuzzers
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

sanitize-build: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DORRANDEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(SANITIZE_BUILD)

sanitize: sanitize-build
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j2 --timeout 1800
	$(SANITIZE_ENV) tests/sanitize/long_game.sh $(SANITIZE_BUILD)/orrandel-headless $(SANITIZE_BUILD)/run
	$(SANITIZE_ENV) FAILED_DIR=$(CURDIR)/$(SANITIZE_BUILD)/monkey-failed \
	  tests/sanitize/monkey_runs.sh $(SANITIZE_BUILD)/orrandel-headless $(SANITIZE_BUILD)/run 12 2

sanitize-monkey: sanitize-build
	$(SANITIZE_ENV) FAILED_DIR=$(CURDIR)/$(SANITIZE_BUILD)/monkey-failed \
	  tests/sanitize/monkey_runs.sh $(SANITIZE_BUILD)/orrandel-headless $(SANITIZE_BUILD)/run $(MONKEY_RUNS) $(MONKEY_JOBS)

web-deps:
	@$(MAKE) --no-print-directory install-packages NEEDED="$(WEB_PACKAGES)"

web: build web-deps
	$(WEB_ENV) web/build-deps.sh $(WEB_CACHE)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DORRANDEL_WEB_PREFIX=$(WEB_CACHE)/prefix -DORRANDEL_WEB_DATA=$(CURDIR)/$(BUILD)/run \
	  -DORRANDEL_WEB_FONTS="$$(for f in $(WEB_FONT_FACES); do printf '%s|%s;' $$f "$$(fc-match -f '%{file}' $$f)"; done)"
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(WEB_JOBS)
	@echo "The page: $(WEB_BUILD)/page ($$(du -sh --apparent-size $(WEB_BUILD)/page | cut -f1)); serve it with e.g." \
	  "python3 -m http.server -d $(WEB_BUILD)/page 8000"

web-test: web
	@$(MAKE) --no-print-directory install-packages NEEDED="$(WEB_TEST_PACKAGES)"
	python3 web/test/browser_test.py --page $(WEB_BUILD)/page --runner $(BUILD)/orrandel-headless \
	  --run-dir $(BUILD)/run --out $(WEB_BUILD)/browser-test

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD) $(WEB_BUILD)
