#include "view3d.h"
