# Shell functions that drive a program's windows in a virtual display with xdotool, for the
# screenshot scripts; sourced, not run.

# The id of the visible window titled exactly `title`, waiting up to 60 times `pause` seconds
# for it to show; the calling script stops when it never does.
window() { # title [pause]
  local pause=${2:-0.5}
  for _ in $(seq 60); do
    if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$id" ]; then
      echo "$id"
      return
    fi
    sleep "$pause"
  done
  echo "screenshots: no window named '$1'" >&2
  exit 1
}

# A click at the form's designed coordinates.
click() { # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}
