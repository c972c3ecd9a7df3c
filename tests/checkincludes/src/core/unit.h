#pragma once
#include <vector>
#include <QString>
#include "QList"
#include "menu.h"
  #  include <unistd.h>
#include <cmath>
