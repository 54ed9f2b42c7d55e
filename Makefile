# `make run` runs the game on its bundled data, `make test` builds and runs
# every test. Both install what the machine lacks first.
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
ARGS ?=
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all deps debug release run test bench format format-check clean

all: release

deps:
	@scripts/install-deps

debug: deps
	cmake --preset debug -DGAME_WERROR=$(WERROR)
	cmake --build --preset debug -j $(JOBS)

release: deps
	cmake --preset release -DGAME_WERROR=$(WERROR)
	cmake --build --preset release -j $(JOBS)

run: release
	build/release/app/game run $(ARGS)

test: format-check debug
	ctest --preset debug -j $(JOBS)
	cmake --preset tsan -DGAME_WERROR=$(WERROR)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

bench: release
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@set -e; for b in build/release/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done

SOURCES = find engine game content app tests bench -name '*.h' -o -name '*.cpp'

format:
	$(SOURCES) | xargs clang-format -i

# Fails on any file that `make format` would change.
format-check: deps
	$(SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf build
