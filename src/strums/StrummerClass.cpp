#include "strums/StrummerClass.h"
