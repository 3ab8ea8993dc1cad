#include "strums/StrumOutline.h"
