#include "qso_transcriber.h"
