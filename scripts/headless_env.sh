# The environment both test scripts run the suite in, sourced by them:
# headless kit, silent audio, Mesa's software renderer under Xvfb, and a
# lock directory of the run's own.
#
# No session bus to launch: SDL asks libdbus for the session bus as it
# starts, and with no address in the environment (CI, any headless machine)
# libdbus forks a child to launch one. The game and the tests start SDL
# while images decode ahead on other threads, and a child forked then can
# block for ever on a lock that one of them held at the fork (the
# sanitizers' allocator does), with the test waiting on it. An address
# that leads nowhere is refused at once, and SDL goes on without the bus.
lockdir=$(mktemp -d)
trap 'rm -rf "$lockdir"' EXIT
export KIT_BACKEND=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 KIT_MSGBOX_ANSWER=yes
export KIT_LOCK_DIR="$lockdir"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$lockdir/no-session-bus"

# ctest under Xvfb. Every test has a time-out, so that a hang fails by its
# name: those without one of their own get the first argument, in seconds.
run_suite() {
  local timeout=$1
  shift
  xvfb-run -a -s "-screen 0 1024x768x24" ctest --timeout "$timeout" "$@"
}
