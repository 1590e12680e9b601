# Opens the real program's context menu again and again on an X display and follows it over AT-SPI, as a screen reader does.
"""smoke_menu_x11.py FILE

Starts the program on FILE (0401234567, 123456789, 555) and opens its context menu five
times: three in a row with the Menu key, Shift+F10 and a right click, then two more after a
recall's result, the first with the recall's items that can act then. Each showing must reach a screen reader whole: the menu comes with its items
and their names, each item the arrow keys reach sends a focus event, and an item's action,
called over AT-SPI, acts in the window, as its labels then tell. From the keyboard the menu
opens at the window's place for it (a quarter across, half down), from the mouse at the pointer.
"""
import os
import subprocess
import sys

from atspi_fenster import TITLE, Atspi, GLib, children, enable_accessibility, fail, press, program, wait_for

ITEMS = ["Trelbin laden", "Nummer 1", "next Nr.", "vorige Nr.", "Gehe zu Stelle …", "Nummer kopieren", "Abfragen",
         "Einprägen", "Hören und abfragen", "Üben", "Vorlesen", "Beenden"]
# After a result with wrong groups the recall's items that can act come in after the ways to begin one.
AFTER_WRONG = ITEMS[:9] + ["Weiter", "Vergleichen", "Falsche üben", "Fehler vorlesen"] + ITEMS[9:]
NUMBERS = {"0401234567": " 040 12 34 567", "123456789": " 12 34 56 789"}

# What the listener heard, each as (kind, detail, role, name) read when it came; the source
# of a menu's showing is kept as well.
heard = []
menus = []


def hear(event):
    try:
        role, name = event.source.get_role(), event.source.get_name()
    except GLib.Error as error:
        role, name = None, f"<{error.message}>"
    heard.append((event.type, event.detail1, role, name))
    if event.type == "object:state-changed:showing" and event.detail1 == 1 and role == Atspi.Role.POPUP_MENU:
        menus.append(event.source)


def said(events):
    return [f"{kind} {detail} {role.value_nick if role else None} {name!r}" for kind, detail, role, name in events]


def window():
    app = program()
    return next((w for w in children(app) if w.get_name() == TITLE), None) if app else None


def texts(frame):
    frame.clear_cache()
    return [c.get_name() for c in children(frame) if c.get_role() == Atspi.Role.LABEL]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def focused_items():
    return [name for kind, detail, role, name in heard
            if kind == "object:state-changed:focused" and detail == 1 and role == Atspi.Role.MENU_ITEM]


def items(menu):
    """The menu's items as (role, name), asked of the program itself."""
    menu.clear_cache()
    try:
        return [(c.get_role(), c.get_name()) for c in children(menu)]
    except GLib.Error as error:
        return [(None, f"<{error.message}>")]


def place(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return extents.x, extents.y, extents.width, extents.height


def show_menu(frame, xid, how, showing, choose, number, names=ITEMS):
    """Opens the menu `how`, which must hold the items `names`, walks it with the arrow keys,
    then calls the item `choose` over AT-SPI, which must show `number`, and closes the menu
    with Escape."""
    what = f"showing {showing} ({how})"
    heard.clear()
    menus.clear()
    x, y, width, height = place(frame)
    if how == "right click":
        subprocess.run(["xdotool", "mousemove", "--window", xid, "40", "40", "click", "3"], check=True)
        at = (x + 40, y + 40)
    else:
        key(how)
        at = (x + width // 4, y + height // 2)
    menu = wait_for(lambda: f"{what}: the menu's showing; heard {said(heard)}", lambda: menus[-1] if menus else None)
    if place(menu)[:2] != at:
        fail(f"{what}: the menu opened at {place(menu)[:2]}, not at {at}, in the window at {(x, y, width, height)}")
    expected = [(Atspi.Role.MENU_ITEM, name) for name in names]
    wait_for(lambda: f"{what}: the items {names}; the menu has {items(menu)}", lambda: items(menu) == expected)

    # Down from nothing highlighted, then back up: each item reached is told as focused.
    walk = []
    for arrow, item in (("Down", "Trelbin laden"), ("Down", "Nummer 1"), ("Down", "next Nr."), ("Up", "Nummer 1")):
        key(arrow)
        walk.append(item)
        wait_for(lambda: f"{what}: focus events for {walk} after the arrow keys; heard {said(heard)}",
                 lambda: focused_items() == walk)

    item = next((c for c in children(menu) if c.get_name() == choose), None)
    if item is None or not press(item):
        fail(f'{what}: no item "{choose}" to press over AT-SPI; the menu has {items(menu)}')
    wait_for(lambda: f'{what}: "{number}" after "{choose}"; labels {texts(frame)}',
             lambda: texts(frame)[2:4] == [number, NUMBERS[number]])
    # Closed, the menu gives the focus back to the window.
    heard.clear()
    key("Escape")
    wait_for(lambda: f"{what}: the window focused after Escape; heard {said(heard)}",
             lambda: ("object:state-changed:focused", 1, Atspi.Role.FRAME, TITLE) in heard)


def main():
    file = sys.argv[1]
    enable_accessibility()
    listener = Atspi.EventListener.new(hear)
    listener.register("object:state-changed:showing")
    listener.register("object:state-changed:focused")
    proc = subprocess.Popen([os.environ["TRELBIN"], file], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        frame = wait_for(f'a window "{TITLE}"', window)
        xid = wait_for("the X window", lambda: subprocess.run(["xdotool", "search", "--name", TITLE],
                                                             capture_output=True, text=True).stdout.split())[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)

        show_menu(frame, xid, "Menu", 1, "Nummer 1", "0401234567")
        show_menu(frame, xid, "shift+F10", 2, "next Nr.", "123456789")
        show_menu(frame, xid, "right click", 3, "vorige Nr.", "0401234567")

        key("ctrl+r", "0", "4", "0", "1", "3", "3", "4", "5", "6", "8", "Return")
        result = "2 von 4 Gruppen richtig, erster Fehler in Gruppe 2: 13"
        wait_for(lambda: f"the recall's result; labels {texts(frame)}",
                 lambda: texts(frame)[2:] == ["0401234567", " 040 12 34 567", result])
        show_menu(frame, xid, "Menu", 4, "next Nr.", "123456789", AFTER_WRONG)
        show_menu(frame, xid, "shift+F10", 5, "Nummer 1", "0401234567")

        key("ctrl+q")
        wait_for("the program to end after Ctrl+Q", lambda: proc.poll() is not None)
    finally:
        if proc.poll() is None:
            proc.terminate()
    print("menu: passed")


if __name__ == "__main__":
    main()
