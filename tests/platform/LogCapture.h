#pragma once

// The log capture moved to tests/support; this name stays for tests written against the old place.
#include "support/LogCapture.h"

using LogCapture = testsupport::LogCapture;
