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
check "--help says what the program does" 0 "Lange Nummern in kurzen Gruppen einprägen." --help
check "Qt's own options before" 0 "trelbin 1.0.0" -platform offscreen --version
export QT_QPA_PLATFORM=offscreen
check "an unknown option" 1 "lauter" --lauter
check "two files" 2 "Es kann nur eine Datei geladen werden." a.txt b.txt

# Qt's own options go to Qt: the program starts its window and runs until it is ended.
runs() {
  what=$1
  shift
  output=$(timeout 3 "$program" "$@" 2>&1)
  status=$?
  if [ "$status" -ne 124 ] || printf '%s\n' "$output" | grep -qE "trelbin 1.0.0|Usage|Es kann nur"; then
    echo "$what: status $status (124 while it still runs), output:"
    printf '%s\n' "$output"
    failed=1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'QWidget { }\n' > "$work/stil.qss"
printf '0401234567\n' > "$work/liste.txt"
runs "-reverse, whose letters hold a v" -reverse
runs "-stylesheet takes its file, which is no second file" -stylesheet "$work/stil.qss" "$work/liste.txt"
exit $failed
