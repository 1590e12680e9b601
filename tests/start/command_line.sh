#!/bin/sh
# The program's command line as on any Linux program: --help and --version answer and end,
# more than one file is refused, and so is a part of no groups or a look of no seconds; none
# of them opens a window. The recall's choices and the look's time start the window.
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
# A description in --help, wherever Qt wraps it: its column widens with the longest option.
says() {
  what=$1 expected_text=$2
  output=$("$program" --help 2>&1)
  status=$?
  if [ "$status" -ne 0 ] || ! printf '%s\n' "$output" | tr -s ' \n' '  ' | grep -qF -- "$expected_text"; then
    echo "$what: status $status, output:"
    printf '%s\n' "$output"
    failed=1
  fi
}
check "--version" 0 "trelbin 1.0.0" --version
check "-v" 0 "trelbin 1.0.0" -v
check "--help" 0 "[datei]" --help
says "--help names the file" "Die Datei mit einer Nummer je Zeile, die geladen wird."
says "--help says what the program does" "Lange Nummern in kurzen Gruppen einprägen."
check "Qt's own options before" 0 "trelbin 1.0.0" -platform offscreen --version
check "--help names --teil" 0 "--teil <gruppen>" --help
says "--help says what --teil does" "Jede Abfrage nimmt so viele Gruppen auf einmal."
check "--help names --kette" 0 "  --kette " --help
says "--help says what --kette does" "Jede Abfrage von vorn, um einen Teil länger."
check "--help names --sofort" 0 "  --sofort " --help
says "--help says what --sofort does" "Jede Gruppe prüfen, sobald sie getippt ist."
check "--help names --einpraegezeit" 0 "--einpraegezeit <sekunden>" --help
says "--help says what --einpraegezeit does" "Beim Einprägen die Nummer so viele Sekunden zeigen, dann abfragen."
export QT_QPA_PLATFORM=offscreen
check "an unknown option" 1 "lauter" --lauter
check "two files" 2 "Es kann nur eine Datei geladen werden." a.txt b.txt

# The message alone on its line, whatever Qt may say on the lines around it.
check_line() {
  what=$1 expected_status=$2 expected_line=$3
  shift 3
  output=$("$program" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$expected_status" ] || ! printf '%s\n' "$output" | grep -qxF -- "$expected_line"; then
    echo "$what: status $status, output:"
    printf '%s\n' "$output"
    failed=1
  fi
}
teil="trelbin: --teil braucht eine Zahl von Gruppen ab 1."
check_line "--teil x" 2 "$teil" --teil x
check_line "--teil 0" 2 "$teil" --teil 0
check_line "--teil=-3" 2 "$teil" --teil=-3
check_line "--teil 5x" 2 "$teil" --teil 5x
tempo="trelbin: --tempo braucht eine Zahl von -1 bis 1."
check_line "--tempo 2" 2 "$tempo" --tempo 2
check_line "--tempo=-1.5" 2 "$tempo" --tempo=-1.5
check_line "--tempo schnell" 2 "$tempo" --tempo schnell
pause="trelbin: --pause braucht eine Zahl von Millisekunden von 0 bis 60000."
check_line "--pause -1" 2 "$pause" --pause=-1
check_line "--pause 60001" 2 "$pause" --pause 60001
check_line "--pause 0,5" 2 "$pause" --pause 0,5
says "--help says what --tempo does" "--tempo <tempo> So schnell vorlesen: von -1 (am langsamsten) über 0 (normal) bis 1."
says "--help says what --pause does" "--pause <millisekunden> So viele Millisekunden zwischen zwei Gruppen beim Vorlesen."
check_line "--teil 10 and two files" 2 "trelbin: Es kann nur eine Datei geladen werden." --teil 10 a.txt b.txt
einpraegezeit="trelbin: --einpraegezeit braucht eine Zahl von Sekunden ab 1."
check_line "--einpraegezeit 0" 2 "$einpraegezeit" --einpraegezeit 0
check_line "--einpraegezeit x" 2 "$einpraegezeit" --einpraegezeit x
check_line "--einpraegezeit=-3" 2 "$einpraegezeit" --einpraegezeit=-3
check_line "--einpraegezeit 1.5" 2 "$einpraegezeit" --einpraegezeit 1.5
check_line "--einpraegezeit with nothing after" 2 "$einpraegezeit" --einpraegezeit=
check_line "--einpraegezeit 0 after a good --teil" 2 "$einpraegezeit" --teil 5 --einpraegezeit 0

# Qt's own options go to Qt: the program starts its window and runs until it is ended.
runs() {
  what=$1
  shift
  output=$(timeout 3 "$program" "$@" 2>&1)
  status=$?
  if [ "$status" -ne 124 ] || printf '%s\n' "$output" | grep -qE "trelbin 1.0.0|Usage|Es kann nur|braucht"; then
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
runs "--teil 10 --kette --sofort" --teil 10 --kette --sofort "$work/liste.txt"
runs "--teil=1" --teil=1
runs "--tempo -0.4 --pause 1000, a slower reading with a longer pause" --tempo -0.4 --pause 1000 "$work/liste.txt"
runs "--tempo=0,6 --pause=0" --tempo=0,6 --pause=0
runs "--einpraegezeit 10" --einpraegezeit 10 "$work/liste.txt"
runs "--einpraegezeit=1 --teil 5" --einpraegezeit=1 --teil 5
exit $failed
