# Shared by the shell tests that start the program: `source` it.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls `command` every 0.1 s, at most `tries` times.
poll() {
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
