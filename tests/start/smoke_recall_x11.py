# Recalls a number in the real program on an X display with real key events, and reads the window over AT-SPI.
"""smoke_recall_x11.py FILE

Starts the program on FILE (whose first number is 0401234567), finds its window over AT-SPI
as a screen reader does (a frame, whose captions label their values), shows number 1 and
recalls it with two groups wrong, typed through xdotool as X key events; the result line must
say so and be announced, told with the wrong groups, and Escape in a second recall must show the number unchecked. Each
number shown, a recall begun and its result come up as a notification, which a screen reader
reads wherever the focus is.
"""
import os
import subprocess
import sys

from atspi_fenster import TITLE, Atspi, children, enable_accessibility, fail, program, wait_for

announced = []
told = []


def on_showing(event):
    if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        told.append(event.source.get_name())


def wait_told(after, expected):
    wait_for(lambda: f"{expected!r} told after {after}; told {told}", lambda: told[-1:] == [expected])


def window():
    app = program()
    return next((w for w in children(app) if w.get_name() == TITLE), None) if app else None


def labels(frame):
    frame.clear_cache()
    return {c.get_name(): c for c in children(frame) if c.get_role() == Atspi.Role.LABEL}


def texts(frame):
    frame.clear_cache()
    return [c.get_name() for c in children(frame) if c.get_role() == Atspi.Role.LABEL]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def main():
    file = sys.argv[1]
    enable_accessibility()
    listener = Atspi.EventListener.new(lambda event: announced.append(event.source.get_name()))
    listener.register("object:property-change:accessible-name")
    showing = Atspi.EventListener.new(on_showing)
    showing.register("object:state-changed:showing")
    proc = subprocess.Popen([os.environ["TRELBIN"], file], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        frame = wait_for(f'a window "{TITLE}"', window)
        if frame.get_role() != Atspi.Role.FRAME:
            fail(f"the window's role is {frame.get_role().value_nick}, not frame")
        xid = wait_for("the X window", lambda: subprocess.run(["xdotool", "search", "--name", TITLE],
                                                             capture_output=True, text=True).stdout.split())
        subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], check=True)

        key("Home")
        wait_for(lambda: f"number 1 after Home; labels {texts(frame)}",
                 lambda: texts(frame)[2:4] == ["0401234567", " 040 12 34 567"])
        shown = labels(frame)
        for caption, value in (("Nummer:", "0401234567"), ("zerlegt:", " 040 12 34 567")):
            targets = [r.get_target(0).get_name() for r in shown[value].get_relation_set()
                       if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]
            if targets != [caption]:
                fail(f'"{value}" is labelled by {targets}, not "{caption}"')
        wait_told("Home", "0401234567")
        key("Right")
        wait_told("Right", "123456789")
        key("Home")
        wait_told("Home again", "0401234567")

        key("ctrl+r")
        wait_for(lambda: f"the groups' shape; labels {texts(frame)}",
                 lambda: texts(frame)[2:4] == ["", " \u25e6\u25e6\u25e6 \u25e6\u25e6 \u25e6\u25e6 \u25e6\u25e6\u25e6"])
        wait_told("Ctrl+R", "Abfrage")
        # Space goes to the answer, which drops it where the number has none; Right, which
        # steps to the next number, does nothing. The shape fills as the answer is typed.
        key("0", "4", "0", "space", "1")
        wait_for(lambda: f"the answer begun; labels {texts(frame)}",
                 lambda: texts(frame)[2:4] == ["0401", " \u2022\u2022\u2022 \u2022\u25e6 \u25e6\u25e6 \u25e6\u25e6\u25e6"])
        key("3", "Right", "3", "4", "5", "6", "8")
        wait_for(lambda: f"the answer typed; labels {texts(frame)}", lambda: texts(frame)[2] == "0401334568")
        announced.clear()
        key("Return")
        result = "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        wait_for(lambda: f"the result; labels {texts(frame)}",
                 lambda: texts(frame)[2:] == ["0401234567", " 040 12 34 567", result])
        wait_for(lambda: f"the result announced; heard {announced}", lambda: result in announced)
        # Told with the wrong groups as they are right.
        wait_told("Return", result + ". falsch: Gruppe 2, 12; Gruppe 4, 567")

        key("ctrl+r", "9", "Escape")
        wait_for(lambda: f"the number unchecked after Escape; labels {texts(frame)}",
                 lambda: texts(frame)[2:4] == ["0401234567", " 040 12 34 567"])
        wait_told("Escape", "0401234567")
        key("ctrl+q")
        wait_for("the program to end after Ctrl+Q", lambda: proc.poll() is not None)
    finally:
        if proc.poll() is None:
            proc.terminate()
    print("recall: passed")


if __name__ == "__main__":
    main()
