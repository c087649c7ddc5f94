"""Asks a window to close the way a window manager's close button does: a WM_DELETE_WINDOW
client message. (xdotool's windowclose destroys the window instead, which no program survives.)
Exits 1 when the server refused the message (the window is gone), so the caller can look again.
Usage: close_window.py WINDOW_ID
tools/close_time.sh imports ask_to_close, to time the close from the moment it is sent."""
import sys

from Xlib import X, display, error, protocol


def ask_to_close(screen, window_id):
    """Sends the message and waits for the server to take it; returns its error, or None."""
    window = screen.create_resource_object("window", window_id)
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    refused = error.CatchError()
    window.send_event(message, event_mask=X.NoEventMask, onerror=refused)
    screen.sync()
    return refused.get_error()


if __name__ == "__main__":
    refusal = ask_to_close(display.Display(), int(sys.argv[1]))
    if refusal:
        print(f"window {sys.argv[1]}: {refusal}", file=sys.stderr)
        sys.exit(1)
