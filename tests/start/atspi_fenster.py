# What the start tests of the real program need to find it and act in it over AT-SPI, as a screen reader does.
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

TITLE = "Trelbin merken"
TIMEOUT = 20.0


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    """Returns probe()'s first true value; fails with `what` (or what it returns) when none comes in time.

    Events that listeners wait for are handed out meanwhile."""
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


def press(node):
    """Calls the node's "Press" action, as a screen reader does; false where it has none."""
    for i in range(node.get_n_actions()):
        # The bindings hide libatspi's newer name for this behind Accessible.get_name.
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            action = Atspi.Action.get_action_name(node, i)
        if action == "Press":
            return node.do_action(i)
    return False


def program():
    for app in children(Atspi.get_desktop(0)):
        if app.get_name() == "trelbin":
            return app
    return None


def enable_accessibility():
    # What a screen reader does on start: programs then build their accessibility tree.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)
