#!/usr/bin/env bash
# A quiet table: the stand-in lobby starts the client (and the local game server), the
# client joins the table, and nothing happens for a while. Prints the client's CPU time as
# a share of one core and its peak resident memory, once headless (SDL's dummy video
# driver) and once under a virtual X display (Xvfb).
#
#   bench/quiet_table/quiet_table.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=${1:?usage: quiet_table.sh BUILD_DIR [SECONDS]}
seconds=${2:-10}
runtime=$build/runtime
[ -x "$runtime/zorvik_lobby" ] && [ -x "$runtime/game/zorvik" ] ||
  { echo "quiet_table: no runtime in $build" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
lobby_pid=
xvfb_pid=
cleanup() {
  [ -n "$lobby_pid" ] && kill "$lobby_pid" 2>/dev/null && wait "$lobby_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

clock_ticks=$(getconf CLK_TCK)

# The pid of the lobby's child program `zorvik`, if it runs.
client_of() {
  local parent=$1 stat line
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    case "$line" in
      *" (zorvik) "*) ;;
      *) continue ;;
    esac
    # After the command: the state, then the parent's pid.
    set -- ${line##*) }
    if [ "$2" = "$parent" ]; then
      echo "${line%% *}"
      return 0
    fi
  done
}

# Waits up to 30 s for the client (the lobby's child) to have joined; prints its pid.
wait_joined() {
  local log=$1 pid=
  for _ in $(seq 300); do
    [ -z "$pid" ] && pid=$(client_of "$lobby_pid")
    if [ -n "$pid" ] && grep -q 'request 33 GAMESTATE "1"' "$log" 2>/dev/null; then
      echo "$pid"
      return 0
    fi
    kill -0 "$lobby_pid" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

# utime + stime of a process, in clock ticks.
cpu_ticks() {
  # Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

measure() {
  local name=$1
  local log=$work/lobby-$name.log
  # A lobby socket folder of this run's own, so another lobby of the user does not clash.
  mkdir -p "$work/run-$name"
  chmod 700 "$work/run-$name"
  XDG_RUNTIME_DIR=$work/run-$name SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$runtime/zorvik_lobby" --join --log "$log" >"$work/lobby-$name.out" 2>&1 &
  lobby_pid=$!
  local pid
  if ! pid=$(wait_joined "$log"); then
    echo "$name: the client did not join a table (see below)" >&2
    cat "$log" >&2 || true
    return 1
  fi
  # Let the window settle after the join.
  sleep 1
  local start end
  start=$(cpu_ticks "$pid")
  local t0=$(date +%s.%N)
  sleep "$seconds"
  end=$(cpu_ticks "$pid")
  local t1=$(date +%s.%N)
  local peak
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  awk -v n="$name" -v a="$start" -v b="$end" -v t0="$t0" -v t1="$t1" -v hz="$clock_ticks" \
    -v peak="$peak" 'BEGIN {
      share = 100 * (b - a) / hz / (t1 - t0);
      printf "%-9s cpu %5.2f%% of one core over %.1f s   peak resident %.1f MiB%s\n",
             n, share, t1 - t0, peak / 1024, share <= 2 ? "" : "   (aim: at most 2%)";
    }'
  # The window's close box: the client leaves, the lobby ends with it.
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$lobby_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$lobby_pid" 2>/dev/null || true
  wait "$lobby_pid" 2>/dev/null || true
  lobby_pid=
}

SDL_VIDEODRIVER=dummy DISPLAY= measure headless

display=
for n in $(seq 90 120); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "quiet_table: no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" SDL_VIDEODRIVER=x11 measure xvfb
