#!/usr/bin/env bash
# Prints how large the commits since BASE are, as git would send them and as diffs:
# a guard against committing generated output (screenshots, caches, build trees).
#   bash scripts/repo-size.sh [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-$(git rev-list --max-parents=0 HEAD | tail -n 1)}
packed=$(git rev-list --objects "$base"..HEAD | git pack-objects --stdout -q 2>/dev/null | wc -c)
diffs=$(git log -p --binary --format= "$base"..HEAD | wc -c)
echo "commits since $base: $(git rev-list --count "$base"..HEAD)"
echo "packed: $((packed / 1024 / 1024)) MiB ($packed bytes)"
echo "diffs:  $((diffs / 1024 / 1024)) MiB ($diffs bytes)"
echo "largest files added:"
git log --format= --name-only --diff-filter=AM "$base"..HEAD | sort -u | while read -r f; do
  [ -f "$f" ] && printf '%10d %s\n' "$(stat -c %s "$f")" "$f"
done | sort -rn | head -n 8
