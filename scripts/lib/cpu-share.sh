# shellcheck shell=bash
# Sourced by the figure scripts: the CPU a running program costs.
# cpu_sample PID: lets the program settle 5 s, reads its CPU time (user +
# system, from /proc) over the next 20 s, ends it and prints "CPU_S WALL_S".
cpu_sample() {
  local pid=$1 hz t0 w0 t1 w1
  hz=$(getconf CLK_TCK)
  sleep 5
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  w0=$(date +%s.%N)
  sleep 20
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  w1=$(date +%s.%N)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$t0" -v b="$t1" -v w0="$w0" -v w1="$w1" -v hz="$hz" 'BEGIN { printf "%.4f %.4f\n", (b - a) / hz, w1 - w0 }'
}

# cpu_percent PID: the sample as a share of one core, the number alone.
cpu_percent() {
  cpu_sample "$1" | awk '{ printf "%.2f", $1 / $2 * 100 }'
}

# cpu_share NAME PID: the sample as a line naming the program.
cpu_share() {
  cpu_sample "$2" | awk -v n="$1" '{ printf "%s: %.2f CPU s in %.1f s, %.2f %% of a core\n", n, $1, $2, $1 / $2 * 100 }'
}
