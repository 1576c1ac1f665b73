"""x_selection_owned.py <selection>: exits 0 when a client of the X display
owns the selection, as a compositing manager owns _NET_WM_CM_S0."""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
display = x11.XOpenDisplay(None)
owned = display and x11.XGetSelectionOwner(display, x11.XInternAtom(display, sys.argv[1].encode(), 0))
sys.exit(0 if owned else 1)
