# Sourced by the tools that run the game under an X server of their own (bench_cpu.sh,
# close_time.sh). start_private_xvfb FOLDER starts Xvfb at 800 x 600, lets it pick a free
# display itself and name it on a pipe (-displayfd: picking a number by the lock files races
# with other servers starting at the same time), exports DISPLAY and sets XVFB_PID. The
# end-to-end tests start theirs the same way (tests/e2e/lib.sh).
#
# -noreset: by default an X server resets itself whenever its last client disconnects, and a
# client that connects during the reset is turned away ("cannot open display"). The check
# that the server answers is such a last client, so the program started right after it could
# meet the reset: on a loaded core 19 of 160 connections made that way failed, none with
# -noreset.
start_private_xvfb() {
  local folder=$1
  : >"$folder/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local waited
  for waited in $(seq 100); do
    [ "$(tail -c 1 "$folder/display" | od -An -c | tr -d ' ')" = '\n' ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$folder/display")"
  xdpyinfo >/dev/null 2>&1 || { echo "$0: Xvfb did not start: $(cat "$folder/xvfb.log")" >&2; return 1; }
}
