# Looks from outside at what the real program sets up for its run, as its user and a dock see it.
"""Checks on the program's set-up, on a German desktop whose folders are below WORKDIR.

    einrichtung.py x11 WORKDIR      Qt's file dialog in German; opened and cancelled, no settings
                                    written; the X window's desktop entry, where Qt names one
    einrichtung.py wayland WORKDIR  the desktop entry's name as the Wayland window's app id

The program's log is WORKDIR/x11.log or WORKDIR/wayland.log.
"""
import os
import re
import subprocess
import sys
import warnings

from atspi_fenster import TITLE, Atspi, GLib, children, enable_accessibility, fail, program, wait_for

DESKTOP_ENTRY = "org.trelbin.Trelbin"


def start(workdir, name, platform, **env):
    log = open(os.path.join(workdir, f"{name}.log"), "w")
    return subprocess.Popen([os.environ["TRELBIN"]], cwd=os.environ["HOME"], stdout=log, stderr=subprocess.STDOUT,
                            env=dict(os.environ, QT_QPA_PLATFORM=platform, **env))


def windows(role):
    """The program's windows of `role` on the screen now; one that is gone meanwhile is left out."""
    app = program()
    if not app:
        return []
    app.clear_cache()
    shown = []
    for window in children(app):
        try:
            if window.get_role() == role and window.get_state_set().contains(Atspi.StateType.SHOWING):
                shown.append(window)
        except GLib.Error:
            pass
    return shown


def buttons(window):
    window.clear_cache()
    found = []

    def walk(node):
        for child in children(node):
            if child.get_role() == Atspi.Role.PUSH_BUTTON:
                found.append(child)
            walk(child)
    walk(window)
    return found


def press(window, caption):
    for button in buttons(window):
        if button.get_name() == caption:
            for i in range(button.get_n_actions()):
                # The bindings hide libatspi's newer name for this behind Accessible.get_name.
                with warnings.catch_warnings():
                    warnings.simplefilter("ignore", DeprecationWarning)
                    action = Atspi.Action.get_action_name(button, i)
                if action == "Press":
                    button.do_action(i)
                    return
    fail(f'no button "{caption}" to press; buttons: {[b.get_name() for b in buttons(window)]}')


def x_window():
    found = subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def check_desktop_entry_on_x11(xid):
    # Qt 6.4 tells an X window manager nothing of the entry; later ones name it in these two.
    for name in ("_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"):
        said = subprocess.run(["xprop", "-id", xid, name], capture_output=True, text=True, check=True).stdout.strip()
        value = re.fullmatch(rf'{name}\(UTF8_STRING\) = "(.*)"', said)
        if value and value.group(1) != DESKTOP_ENTRY:
            fail(f"the window's {name} is \"{value.group(1)}\", not \"{DESKTOP_ENTRY}\"")
        if not value and "no such atom" not in said and "not found" not in said:
            fail(f"xprop said of the window's {name}: {said}")


def settings_written():
    """Whatever the program or Qt's parts kept of the run in the user's folders."""
    written = []
    for folder in (os.environ["HOME"], os.environ["XDG_CONFIG_HOME"]):
        for parent, _, files in os.walk(folder):
            written += [os.path.join(parent, f) for f in files if re.search("qtproject|trelbin", f, re.IGNORECASE)]
    return written


def check_x11(workdir):
    enable_accessibility()
    proc = start(workdir, "x11", "xcb")
    try:
        window = wait_for(f'a window "{TITLE}"', lambda: next((w for w in windows(Atspi.Role.FRAME)
                                                                  if w.get_name() == TITLE), None))
        xid = wait_for("the X window", x_window)
        check_desktop_entry_on_x11(xid)

        press(window, "Trelbin laden")
        dialog = wait_for("Qt's file dialog", lambda: next(iter(windows(Atspi.Role.DIALOG)), None))
        captions = [b.get_name() for b in buttons(dialog)]
        for caption in ("Öffnen", "Abbrechen"):
            if caption not in captions:
                fail(f'the file dialog "{dialog.get_name()}" has no button "{caption}"; its buttons: {captions}')
        press(dialog, "Abbrechen")
        wait_for("the file dialog to close after Abbrechen", lambda: not windows(Atspi.Role.DIALOG))

        # Whatever the program would keep is written by the time it has ended.
        subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
        subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
        wait_for("the program to end after Ctrl+Q", lambda: proc.poll() is not None)
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait()
    written = settings_written()
    if written:
        fail(f"the file dialog, opened and cancelled, left {written}")


def check_wayland(workdir):
    # The client's own record of its requests to the compositor holds the app id it gave.
    log = os.path.join(workdir, "wayland.log")
    proc = start(workdir, "wayland", "wayland", WAYLAND_DEBUG="client")

    def app_id():
        with open(log, errors="replace") as f:
            return re.search(r'set_app_id\("([^"]*)"\)', f.read())
    try:
        given = wait_for(lambda: "the window's app id" + ("" if proc.poll() is None else
                                                         f"; the program ended with status {proc.returncode}"),
                         app_id)
    finally:
        proc.terminate()
        proc.wait()
    if given.group(1) != DESKTOP_ENTRY:
        fail(f"the window's app id is \"{given.group(1)}\", not \"{DESKTOP_ENTRY}\"")


def main():
    check, workdir = sys.argv[1:]
    {"x11": check_x11, "wayland": check_wayland}[check](workdir)
    print(f"{check}: passed")


if __name__ == "__main__":
    main()
