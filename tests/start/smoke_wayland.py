# Drives the running program as an assistive tool would, over AT-SPI, and looks at the compositor's screen.
"""Checks on the real program on a headless Wayland compositor.

    smoke_wayland.py loaded WORKDIR    the window with a loaded file: up, on the screen, its buttons show numbers
    smoke_wayland.py missing WORKDIR   the error box for a file that is missing, over the window
    smoke_wayland.py rows WORKDIR      a long number's rows: their scroll bar whole at the window's right edge

The window's widgets are found by their role and name in the accessibility tree; the screen is
read from the compositor's own screenshots, so nothing depends on how either logs.
"""
import os
import struct
import subprocess
import sys
import time
import zlib

from atspi_fenster import TIMEOUT, TITLE, Atspi, children, enable_accessibility, fail, press, program, wait_for


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def windows():
    app = program()
    return [w for w in children(app) if showing(w)] if app else []


def descendants(node, role):
    found = []
    for child in children(node):
        if child.get_role() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def names(node, role):
    # Names change as the program runs; ask the program itself, not the cache.
    node.clear_cache()
    return [n.get_name() for n in descendants(node, role)]


def press_button(window, caption):
    for button in descendants(window, Atspi.Role.PUSH_BUTTON):
        if button.get_name() == caption and press(button):
            return
    fail(f'no button "{caption}" to press; buttons: {names(window, Atspi.Role.PUSH_BUTTON)}')


def screenshot(workdir):
    """The compositor's whole output as rows of RGB triples."""
    shotdir = os.path.join(workdir, f"shot-{time.monotonic_ns()}")
    os.mkdir(shotdir)
    try:
        subprocess.run(["weston-screenshooter"], cwd=shotdir, check=True, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail(f"weston-screenshooter took no screenshot within {TIMEOUT:.0f} s")
    files = os.listdir(shotdir)
    if len(files) != 1:
        fail(f"weston-screenshooter wrote {files}")
    return read_png(os.path.join(shotdir, files[0]))


def read_png(path):
    """Decodes the 8-bit RGB or RGBA, non-interlaced PNG files weston writes."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                fail(f"{path}: PNG of depth {depth}, colour type {colour}, interlace {interlace}")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[i] for i in range(stride) if i % channels < 3))
        previous = line
    return rows


def changed_pixels(before, after):
    return sum(1 for row_a, row_b in zip(before, after)
               for x in range(0, len(row_a), 3) if row_a[x:x + 3] != row_b[x:x + 3])


def start(workdir, file):
    log = open(os.path.join(workdir, "program.log"), "w")
    return subprocess.Popen([os.environ["TRELBIN"], file], stdout=log, stderr=subprocess.STDOUT,
                            env=dict(os.environ, QT_QPA_PLATFORM="wayland"))


def settled_screen(workdir):
    """The screen once the shell has drawn it: two screenshots in a row alike."""
    shots = [screenshot(workdir)]

    def alike():
        shots.append(screenshot(workdir))
        return shots[-1] if changed_pixels(shots[-2], shots[-1]) == 0 else None
    return wait_for("the desktop to settle", alike)


def changed_screen(workdir, before, what):
    def changed():
        now = screenshot(workdir)
        return now if changed_pixels(before, now) > 0 else None
    return wait_for(what, changed)


def check_loaded(workdir):
    desktop = settled_screen(workdir)
    numbers = os.path.join(workdir, "zwei.txt")
    with open(numbers, "wb") as f:
        f.write(b"0401234567\r\n123456789\r\n")
    proc = start(workdir, numbers)
    window = wait_for(f'a window "{TITLE}"', lambda: next((w for w in windows() if w.get_name() == TITLE), None))
    # The window is on the compositor's screen once it covers most of its own size there.
    extents = window.get_extents(Atspi.CoordType.WINDOW)
    area = extents.width * extents.height
    wait_for(f"the window's {extents.width}x{extents.height} pixels on the screen",
             lambda: changed_pixels(desktop, screenshot(workdir)) >= area * 3 // 4)
    shown = screenshot(workdir)

    for caption, number, grouped in (("Nummer 1", "0401234567", " 040 12 34 567"),
                                     ("next Nr.", "123456789", " 12 34 56 789")):
        press_button(window, caption)
        wait_for(lambda: f'"{number}" and "{grouped}" after "{caption}"; labels {names(window, Atspi.Role.LABEL)}',
                 lambda: {number, grouped} <= set(names(window, Atspi.Role.LABEL)))
        shown = changed_screen(workdir, shown, f'the screen to change after "{caption}"')

    # It stays up, and a file that loads brings up no box.
    if proc.poll() is not None:
        fail(f"the program ended with status {proc.returncode}")
    others = [w.get_name() for w in windows() if w.get_name() != TITLE]
    if others:
        fail(f"a good file brought up {others}")
    proc.terminate()
    proc.wait()


def check_missing(workdir):
    missing = os.path.join(workdir, "fehlt.txt")
    proc = start(workdir, missing)
    box = wait_for('the error box "trelbin"', lambda: next((w for w in windows() if w.get_name() == "trelbin"), None))
    texts = names(box, Atspi.Role.LABEL)
    if texts != ["Datei nicht gefunden."]:
        fail(f"the error box says {texts}")
    if proc.poll() is not None:
        fail(f"the program ended with status {proc.returncode}")
    proc.terminate()
    proc.wait()


def check_rows(workdir):
    numbers = os.path.join(workdir, "lang.txt")
    with open(numbers, "wb") as f:
        f.write(b"".join(b"%d" % (i * 7 % 10) for i in range(2000)) + b"\n")
    proc = start(workdir, numbers)
    window = wait_for(f'a window "{TITLE}"', lambda: next((w for w in windows() if w.get_name() == TITLE), None))
    press_button(window, "Nummer 1")

    def scroll_bar():
        window.clear_cache()
        bars = [b for b in descendants(window, Atspi.Role.SCROLL_BAR) if showing(b)]
        return bars[0] if bars else None
    bar = wait_for(lambda: f"a scroll bar for the rows; labels {names(window, Atspi.Role.LABEL)}", scroll_bar)

    # The window keeps the size the compositor gives it, and the rows follow that size; the
    # bar is whole once it ends at the window's right edge, where a cut one runs past it.
    def whole():
        outer = window.get_extents(Atspi.CoordType.WINDOW)
        inner = bar.get_extents(Atspi.CoordType.WINDOW)
        return outer.x <= inner.x and inner.x + inner.width == outer.x + outer.width and inner.width > 2

    def where():
        outer = window.get_extents(Atspi.CoordType.WINDOW)
        inner = bar.get_extents(Atspi.CoordType.WINDOW)
        return (f"the scroll bar whole at the window's right edge: it is {inner.width}x{inner.height} at "
                f"{inner.x},{inner.y} in a window of {outer.width}x{outer.height} at {outer.x},{outer.y}")
    wait_for(where, whole)
    if proc.poll() is not None:
        fail(f"the program ended with status {proc.returncode}")
    proc.terminate()
    proc.wait()


def main():
    check, workdir = sys.argv[1:]
    enable_accessibility()
    {"loaded": check_loaded, "missing": check_missing, "rows": check_rows}[check](workdir)
    print(f"{check}: passed")


if __name__ == "__main__":
    main()
