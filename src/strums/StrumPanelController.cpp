#include "strums/StrumPanelController.h"
