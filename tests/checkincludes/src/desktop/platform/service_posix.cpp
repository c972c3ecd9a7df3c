#include <fcntl.h>
#include <X11/Xlib.h>
