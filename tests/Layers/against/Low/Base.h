#pragma once
#include "High/Top.h"
