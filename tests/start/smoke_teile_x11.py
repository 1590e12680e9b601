# Recalls a number of 200 digits a part at a time in the real program on an X display with real key events, read over AT-SPI.
"""smoke_teile_x11.py FILE

Writes FILE, one number of 200 digits without zeros, which make 98 groups of two and a last
of four, and starts the program on it with --teil 10; finds its window over AT-SPI as a
screen reader does. A recall covers the first ten groups and hides the rest; a hint gives
the first group; the part typed with its fourth group wrong and Return give a result line
that says so, named so over AT-SPI with the wrong group as its description and told as a
notification with the group as it is right; Weiter brings the same part again, and typed
right, Weiter the next part, the first ten groups shown before it; a hint there and Return
give its result. A second start with --teil 2 --kette --sofort checks each group as it is
typed and grows the part from the start.
"""
import os
import random
import subprocess
import sys

from atspi_fenster import TITLE, Atspi, children, enable_accessibility, fail, program, wait_for

OPEN = "\u25e6\u25e6"

told = []


def on_showing(event):
    if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        told.append(event.source.get_name())


def wait_told(after, expected):
    wait_for(lambda: f"{expected!r} told after {after}; told {told[-3:]}", lambda: told[-1:] == [expected])


def window():
    app = program()
    return next((w for w in children(app) if w.get_name() == TITLE), None) if app else None


def labels(frame):
    """The labels after the captions: the number's, its groups', and the result line once there is one."""
    frame.clear_cache()
    return [c for c in children(frame) if c.get_role() == Atspi.Role.LABEL][2:]


def names(frame):
    return [label.get_name() for label in labels(frame)]


def groups(frame):
    """The words the groups' label is named with: the rows on screen, a group or its shape each."""
    return names(frame)[1].split()


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def start(file, *options):
    proc = subprocess.Popen([os.environ["TRELBIN"], *options, file], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    frame = wait_for(f'a window "{TITLE}"', window)
    xid = wait_for("the X window", lambda: subprocess.run(["xdotool", "search", "--name", TITLE],
                                                         capture_output=True, text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], check=True)
    return proc, frame


def stop(proc):
    key("ctrl+q")
    wait_for("the program to end after Ctrl+Q", lambda: proc.poll() is not None)


def result(frame, after, line, wrong=""):
    """The result line named `line` with `wrong` as its description, and told with it."""
    def shown():
        found = labels(frame)
        return len(found) == 3 and found[2].get_name() == line and found[2].get_description() == wrong
    wait_for(lambda: f"the result {line!r} described {wrong!r} after {after}; labels {names(frame)}", shown)
    wait_told(after, f"{line}. {wrong}" if wrong else line)


def main():
    file = sys.argv[1]
    rng = random.Random(200)
    digits = "".join(rng.choice("123456789") for _ in range(200))
    with open(file, "w", encoding="ascii") as out:
        out.write(digits + "\n")
    group = [digits[2 * g:2 * g + 2] for g in range(98)] + [digits[196:]]
    first, second = "".join(group[:10]), "".join(group[10:20])
    wrong = "".join(group[:3]) + ("11" if group[3] != "11" else "22") + "".join(group[4:10])

    enable_accessibility()
    showing = Atspi.EventListener.new(on_showing)
    showing.register("object:state-changed:showing")
    proc, frame = start(file, "--teil", "10")
    try:
        key("Home")
        wait_for(lambda: f"the number after Home; labels {names(frame)}", lambda: groups(frame) == group)

        key("ctrl+r")
        wait_for(lambda: f"the first part covered, the rest hidden; groups {groups(frame)}",
                 lambda: groups(frame) == [OPEN] * 10 and names(frame)[0] == "")
        wait_told("Ctrl+R", f"Abfrage, Gruppe 1 bis 10 von {len(group)}")
        key("ctrl+t")
        wait_told("Ctrl+T", f"Tipp: {group[0]}")
        wait_for(lambda: f"the hint's group shown; groups {groups(frame)}",
                 lambda: groups(frame) == [group[0]] + [OPEN] * 9)

        key(*wrong)
        wait_for(lambda: f"the answer typed; labels {names(frame)}", lambda: names(frame)[0] == wrong)
        key("Return")
        result(frame, "Return", f"9 von 10 Gruppen richtig, 1 Tipp, erster Fehler in Gruppe 4: {wrong[6:8]}",
               f"falsch: Gruppe 4, {group[3]}")
        if groups(frame) != group[:10]:
            fail(f"the part checked shows {groups(frame)}, not its groups alone")

        key("ctrl+Return")
        wait_told("Weiter after a wrong part", f"Abfrage, Gruppe 1 bis 10 von {len(group)}")
        wait_for(lambda: f"the same part covered again; groups {groups(frame)}", lambda: groups(frame) == [OPEN] * 10)
        key(*first, "Return")
        result(frame, "the part typed right", "10 von 10 Gruppen richtig")

        key("ctrl+Return")
        wait_told("Weiter after a right part", f"Abfrage, Gruppe 11 bis 20 von {len(group)}")
        wait_for(lambda: f"the next part covered after the first; groups {groups(frame)}",
                 lambda: groups(frame) == group[:10] + [OPEN] * 10 and names(frame)[0] == first)
        key("ctrl+t")
        wait_told("Ctrl+T in the next part", f"Tipp: {group[10]}")
        key(*second, "Return")
        result(frame, "the next part typed", "10 von 10 Gruppen richtig, 1 Tipp")
        if groups(frame) != group[:20]:
            fail(f"the next part checked shows {groups(frame)}, not the groups up to its end")
        stop(proc)

        # The other choices, given at start as well.
        proc, frame = start(file, "--teil", "2", "--kette", "--sofort")
        key("Home", "ctrl+r")
        wait_for(lambda: f"a part of two groups; groups {groups(frame)}", lambda: groups(frame) == [OPEN] * 2)
        wait_told("Ctrl+R with --teil 2", f"Abfrage, Gruppe 1 bis 2 von {len(group)}")
        key(*group[0])
        wait_for(lambda: f"the first group checked as typed; groups {groups(frame)}",
                 lambda: groups(frame) == [group[0], OPEN])
        key(*group[1], "Return")
        result(frame, "Return", "2 von 2 Gruppen richtig")
        key("ctrl+Return")
        wait_for(lambda: f"the chain from the start, a part longer; groups {groups(frame)}",
                 lambda: groups(frame) == [OPEN] * 4)
        wait_told("Weiter with --kette", f"Abfrage, Gruppe 1 bis 4 von {len(group)}")
        stop(proc)
    finally:
        if proc.poll() is None:
            proc.terminate()
    print("parts: passed")


if __name__ == "__main__":
    main()
