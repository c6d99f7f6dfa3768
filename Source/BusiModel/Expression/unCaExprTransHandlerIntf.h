#pragma once
// The translator's handler interfaces live with the model foundation, so that
// the components below the expression folder can answer them too.
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
