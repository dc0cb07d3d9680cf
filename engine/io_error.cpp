#include "io_error.h"
