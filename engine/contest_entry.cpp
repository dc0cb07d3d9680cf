#include "contest_entry.h"
