#pragma once
#include "High/Sibling/Next.h"
#include "Low/Base.h"
