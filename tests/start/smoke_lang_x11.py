# Shows a number of ten million digits in the real program on an X display and goes to its end and to a place, read over AT-SPI.
"""smoke_lang_x11.py FILE

Writes FILE, one line of 10,000,000 digits, and starts the program on it; finds its window
over AT-SPI as a screen reader does. Number 1 must show its first rows, Ctrl+End its last,
and Ctrl+G with the place 9,999,961 typed into its dialog the row that holds it, which is
the last; a screen reader must be told "Stelle 9.999.961". Each time the value labels must
name only the rows on screen, the number's digits and their groups, and the window must
answer every question put to it over AT-SPI promptly, also while it makes the number ready.
"""
import os
import random
import subprocess
import sys
import time

from atspi_fenster import TITLE, Atspi, children, enable_accessibility, fail, program, wait_for

LENGTH = 10_000_000
PLACE = 9_999_961
# Far more than a window that answers takes, far less than one that hands out megabytes.
PROMPT = 2.0
# More than any screen's rows hold.
ON_SCREEN = 100_000

told = []


def on_showing(event):
    if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        told.append(event.source.get_name())


def asked(what, question):
    """question(), which the program must answer within PROMPT seconds."""
    start = time.monotonic()
    answer = question()
    took = time.monotonic() - start
    if took > PROMPT:
        fail(f"{what}: answered over AT-SPI after {took:.1f} s")
    return answer


def window():
    app = program()
    return next((w for w in children(app) if w.get_name() == TITLE), None) if app else None


def dialog(title):
    app = program()
    return next((w for w in children(app) if w.get_name() == title), None) if app else None


def wait_told(after, text):
    wait_for(lambda: f"{text[:40]!r} told after {after}; told {[t[:40] for t in told[-3:]]}",
             lambda: told[-1:] == [text])


def wait_told_as(after, what, matches):
    wait_for(lambda: f"{what} told after {after}; told {[t[:60] for t in told[-3:]]}",
             lambda: bool(told) and matches(told[-1]))


def group_holds(digits, group, place):
    """Whether `group` stands in `digits` over the place (from 1), as a group of two to five."""
    return 2 <= len(group) <= 5 and any(
        digits[start:start + len(group)] == group for start in range(place - len(group), place))


def values(frame):
    """The names of the number's label and of its groups' label."""
    def names():
        frame.clear_cache()
        return [c.get_name() for c in children(frame) if c.get_role() == Atspi.Role.LABEL][2:4]
    return asked("the value labels' names", names)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def check_rows(digits, names, where):
    """The labels name rows on screen: a stretch of the number and the same digits in groups."""
    number, groups = names
    if not number or len(number) > ON_SCREEN or len(groups) > 2 * ON_SCREEN:
        fail(f"{where}: the labels are named with {len(number)} and {len(groups)} characters")
    at = digits.find(number, 0 if where == "number 1" else len(digits) - len(number))
    if at < 0:
        fail(f"{where}: the number's label names {number[:40]}…{number[-40:]}, not a stretch of the number")
    if groups.replace(" ", "") != number or "  " in groups:
        fail(f"{where}: the groups' label names {groups[:40]}…{groups[-40:]}, not the number's digits in groups")
    return at


def main():
    file = sys.argv[1]
    table = bytes((ord("0") + b % 10) for b in range(256))
    digits = random.Random(LENGTH).randbytes(LENGTH).translate(table).decode("ascii")
    with open(file, "w", encoding="ascii") as out:
        out.write(digits + "\n")

    enable_accessibility()
    showing = Atspi.EventListener.new(on_showing)
    showing.register("object:state-changed:showing")
    proc = subprocess.Popen([os.environ["TRELBIN"], file], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        frame = wait_for(f'a window "{TITLE}"', window)
        xid = wait_for("the X window", lambda: subprocess.run(["xdotool", "search", "--name", TITLE],
                                                             capture_output=True, text=True).stdout.split())
        subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], check=True)

        # Asked again and again while the number is made ready and shown.
        key("Home")
        wait_for(lambda: f"number 1 after Home; labels named {[n[:40] for n in values(frame)]}",
                 lambda: values(frame)[0].startswith(digits[:20]))
        if check_rows(digits, values(frame), "number 1") != 0:
            fail("number 1 does not show its first digits first")
        # A long number is told by its length and its first row, not by all on screen.
        wait_told_as("Home", "10.000.000 Stellen. Stelle 1: and the first row",
                     lambda t: t.startswith("10.000.000 Stellen. Stelle 1: ")
                     and 10 <= len(t.split(": ", 1)[1]) < len(values(frame)[0])
                     and digits.startswith(t.split(": ", 1)[1]))

        key("ctrl+End")
        wait_for(lambda: f"the last row after Ctrl+End; labels end {[n[-40:] for n in values(frame)]}",
                 lambda: values(frame)[0].endswith(digits[-20:]))
        end = values(frame)
        if check_rows(digits, end, "after Ctrl+End") + len(end[0]) != LENGTH:
            fail("after Ctrl+End the number's label does not end with the number's last digit")

        key("ctrl+Home")
        wait_for("the first row after Ctrl+Home", lambda: values(frame)[0].startswith(digits[:20]))
        key("ctrl+g")
        asking = wait_for('the dialog "Gehe zu Stelle"', lambda: dialog("Gehe zu Stelle"))
        if asking.get_role() != Atspi.Role.DIALOG:
            fail(f"the place is asked for in a {asking.get_role().value_nick}, not a dialog")
        key("ctrl+a", *str(PLACE), "Return")
        # The place and the group that holds it.
        wait_told_as("Ctrl+G", "Stelle 9.999.961: and its group",
                     lambda t: t.startswith("Stelle 9.999.961: ") and group_holds(digits, t.split(": ", 1)[1], PLACE))
        wait_for(lambda: f"the row of {PLACE} after Ctrl+G; labels end {[n[-40:] for n in values(frame)]}",
                 lambda: values(frame)[0].endswith(digits[-20:]))
        at = check_rows(digits, values(frame), f"at {PLACE}")
        if not at < PLACE <= at + len(values(frame)[0]):
            fail(f"the rows from {at + 1} on do not hold {PLACE}")
        # With no window manager to give it back, the window takes the keys again once focused.
        subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], check=True)
        key("ctrl+q")
        wait_for("the program to end after Ctrl+Q", lambda: proc.poll() is not None)
    finally:
        if proc.poll() is None:
            proc.terminate()
    print("long number: passed")


if __name__ == "__main__":
    main()
