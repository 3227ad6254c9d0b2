#!/usr/bin/env bash
# The browser tests (tests/web/*.test.mjs), on Debian's chromium driven by playwright-core, over
# the browser build in build/web. The npm package is installed from the lock file when it is
# missing. Where chromium cannot be had the tests are skipped, with one line saying so.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium >/dev/null 2>&1; then
  echo "Browser tests skipped: chromium cannot be had on this machine."
  exit 0
fi
if [ ! -f node_modules/playwright-core/package.json ] ||
   [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-concurrency=1 tests/web/
