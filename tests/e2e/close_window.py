"""Asks a window to close the way a window manager's close button does: a WM_DELETE_WINDOW
client message. (xdotool's windowclose destroys the window instead, which no program survives.)
Exits 1 when the server refused the message (the window is gone), so the caller can look again.
Usage: close_window.py WINDOW_ID"""
import sys

from Xlib import X, display, error, protocol

screen_display = display.Display()
window = screen_display.create_resource_object("window", int(sys.argv[1]))
protocols = screen_display.intern_atom("WM_PROTOCOLS")
delete = screen_display.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
refused = error.CatchError()
window.send_event(message, event_mask=X.NoEventMask, onerror=refused)
screen_display.sync()
if refused.get_error():
    print(f"window {sys.argv[1]}: {refused.get_error()}", file=sys.stderr)
    sys.exit(1)
