#include "strums/PickSequenceClass.h"
