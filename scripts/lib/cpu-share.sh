# shellcheck shell=bash
# Sourced by the figure scripts: the CPU a running program costs.
# cpu_share NAME PID: lets the program settle 5 s, reads its CPU time (user +
# system, from /proc) over the next 20 s, ends it and prints that time as a
# share of one core.
cpu_share() {
  local name=$1 pid=$2 hz t0 w0 t1 w1
  hz=$(getconf CLK_TCK)
  sleep 5
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  w0=$(date +%s.%N)
  sleep 20
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  w1=$(date +%s.%N)
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v w0="$w0" -v w1="$w1" -v hz="$hz" -v n="$name" \
    'BEGIN { printf "%s: %.2f CPU s in %.1f s, %.2f %% of a core\n", n, (b - a) / hz, w1 - w0, (b - a) / hz / (w1 - w0) * 100 }'
}
