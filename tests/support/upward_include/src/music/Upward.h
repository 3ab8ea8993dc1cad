#pragma once
#include "tasks/ChordTask.h"
