#include "conversion_run.h"
