#include <string>
#include <QCoreApplication>
