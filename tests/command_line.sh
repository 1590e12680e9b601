#!/bin/sh
# The program's command line as on any Linux program: --help and --version answer and end,
# more than one file is refused; none of them opens a window.
set -u
program=$1
# No display at all: a terminal over ssh has none.
unset DISPLAY WAYLAND_DISPLAY LANGUAGE
export LC_ALL=C.UTF-8
failed=0
check() {
  what=$1 expected_status=$2 expected_text=$3
  shift 3
  output=$("$program" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$expected_status" ] || ! printf '%s\n' "$output" | grep -qF -- "$expected_text"; then
    echo "$what: status $status, output:"
    printf '%s\n' "$output"
    failed=1
  fi
}
check "--version" 0 "trelbin 1.0.0" --version
check "-v" 0 "trelbin 1.0.0" -v
check "--help" 0 "[datei]" --help
check "--help names the file" 0 "Die Datei mit einer Nummer je Zeile, die geladen wird." --help
check "Qt's own options before" 0 "trelbin 1.0.0" -platform offscreen --version
check "-reverse is no -v" 0 "Usage" -reverse -h
export QT_QPA_PLATFORM=offscreen
check "an unknown option" 1 "lauter" --lauter
check "two files" 2 "Es kann nur eine Datei geladen werden." a.txt b.txt
exit $failed
