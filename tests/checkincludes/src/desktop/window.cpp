#include <QtWidgets/QWidget>
#include <sys/stat.h>
#include <windows.h>
