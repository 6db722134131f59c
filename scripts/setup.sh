# Shared by run.sh and test.sh (sourced, not run): installs the Debian
# packages the build needs and configures the build folder ./build.

MATERIALS_PACKAGES=(cmake g++ ninja-build pkg-config libsqlite3-dev libgtest-dev libgmock-dev
                    libbenchmark-dev qt6-base-dev qt6-translations-l10n fonts-wqy-zenhei poppler-utils libpq-dev
                    postgresql)

missing_packages() {
  local package
  for package in "${MATERIALS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done
}

install_missing_packages() {
  local missing
  missing=$(missing_packages | tr '\n' ' ')
  [ -z "$missing" ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: $missing"
  "${sudo[@]}" apt-get update
  # shellcheck disable=SC2086 # one word per package
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
}

# configure_build [--werror]: with --werror (the test command) every warning
# is an error. The choice is always passed, as the build folder's cache would
# otherwise keep the last one.
configure_build() {
  local werror=OFF
  [ "${1:-}" = --werror ] && werror=ON
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERIALS_WERROR="$werror"
}

# The second build folder of the test command: the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings stay warnings
# there: GCC's flow warnings give false positives on sanitized code, and the
# plain build already holds every warning as an error.
configure_sanitized_build() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATERIALS_WERROR=OFF -DMATERIALS_SANITIZE=ON
}

# Runs ctest on the sanitized build; a finding fails its test. Leaks are
# suppressed only inside the system font library.
run_sanitized_tests() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer_leaks.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
}
