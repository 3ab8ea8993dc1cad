#include "strums/StrumFile.h"
