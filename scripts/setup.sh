# Shared by run.sh and test.sh (sourced, not run): installs the Debian
# packages a build needs and configures its build folder: ./build-run for
# the program alone (run.sh), ./build for the tests (test.sh), so that
# switching between the two commands rebuilds neither.

# What the program needs to build and run.
MATERIALS_PACKAGES=(cmake g++ ninja-build pkg-config libsqlite3-dev libpq-dev qt6-base-dev qt6-translations-l10n
                    fonts-wqy-zenhei)
# What the tests need besides: their frameworks, the throwaway PostgreSQL
# server, the PDF reader of the printout tests and the format check.
MATERIALS_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev postgresql poppler-utils clang-format)

# missing_packages PACKAGE...: those not installed.
missing_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done
}

# install_missing_packages PACKAGE...
install_missing_packages() {
  local missing
  missing=$(missing_packages "$@" | tr '\n' ' ')
  [ -z "$missing" ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: $missing"
  "${sudo[@]}" apt-get update
  # shellcheck disable=SC2086 # one word per package
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# configure_build [--werror]: the program alone into ./build-run (run.sh),
# or with --werror the tests too into ./build, every warning an error (the
# test command). The choices are always passed, as a build folder's cache
# would otherwise keep the last ones.
configure_build() {
  if [ "${1:-}" = --werror ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERIALS_WERROR=ON -DMATERIALS_TESTS=ON
  else
    cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERIALS_WERROR=OFF -DMATERIALS_TESTS=OFF
  fi
}

# The second build folder of the test command: the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings stay warnings
# there: GCC's flow warnings give false positives on sanitized code, and the
# plain build already holds every warning as an error.
configure_sanitized_build() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERIALS_WERROR=OFF -DMATERIALS_TESTS=ON \
    -DMATERIALS_SANITIZE=ON
}

# Runs ctest on the sanitized build; a finding fails its test. Leaks are
# suppressed only inside the system font library and the D-Bus library
# (tests/sanitizer_leaks.supp).
run_sanitized_tests() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer_leaks.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
}
