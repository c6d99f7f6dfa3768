#pragma once
#include "High/Listed/Top.h"
