#pragma once
// Program-wide tables that list parameter codes per component kind (category
// and sub-class): the parameter-picture code table (its own unit) and the
// deduction-calculation parameter table (unCaDeductionCalcParamList). Their
// data files are read at start-up; parameter lists only look codes up.
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaDeductionCalcParamList.h"

TCaOldParameterizeShapeParamList& GetOldParameterizeShapeParamList();
