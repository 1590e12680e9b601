# Recalls a number in the real program on an X display with real key events, and reads the window over AT-SPI.
"""smoke_recall_x11.py FILE

Starts the program on FILE (whose first number is 0401234567), finds its window over AT-SPI
as a screen reader does (a frame, whose captions label their values), shows number 1 and
recalls it with two groups wrong, typed through xdotool as X key events; the result line must
say so and be announced, and Escape in a second recall must show the number unchecked.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

TITLE = "Trelbin merken"
TIMEOUT = 20.0
announced = []


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    end = time.monotonic() + TIMEOUT
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"{what() if callable(what) else what}: not within {TIMEOUT:.0f} s")
        time.sleep(0.1)


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c is not None]


def window():
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == "trelbin":
            for w in children(app):
                if w.get_name() == TITLE:
                    return w
    return None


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
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)
    listener = Atspi.EventListener.new(lambda event: announced.append(event.source.get_name()))
    listener.register("object:property-change:accessible-name")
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

        key("ctrl+r")
        wait_for(lambda: f"the groups' shape; labels {texts(frame)}",
                 lambda: texts(frame)[2:4] == ["", " \u2022\u2022\u2022 \u2022\u2022 \u2022\u2022 \u2022\u2022\u2022"])
        # Space goes to the answer; Right, which steps to the next number, does nothing.
        key("0", "4", "0", "space", "1", "3", "Right", "3", "4", "5", "6", "8")
        wait_for(lambda: f"the answer typed; labels {texts(frame)}", lambda: texts(frame)[2] == "040 1334568")
        announced.clear()
        key("Return")
        result = "2 von 4 Gruppen richtig"
        wait_for(lambda: f"the result; labels {texts(frame)}",
                 lambda: texts(frame)[2:] == ["0401234567", " 040 12 34 567", result])
        wait_for(lambda: f"the result announced; heard {announced}", lambda: result in announced)

        key("ctrl+r", "9", "Escape")
        wait_for(lambda: f"the number unchecked after Escape; labels {texts(frame)}",
                 lambda: texts(frame)[2:4] == ["0401234567", " 040 12 34 567"])
        key("ctrl+q")
        wait_for("the program to end after Ctrl+Q", lambda: proc.poll() is not None)
    finally:
        if proc.poll() is None:
            proc.terminate()
    print("recall: passed")


if __name__ == "__main__":
    main()
