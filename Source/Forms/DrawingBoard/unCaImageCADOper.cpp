/*
 * Puts the mediator back to mode 0 before the lists go.
 */
#include "Forms/DrawingBoard/unCaImageCADOper.h"

#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"

TCaImageCADOper::~TCaImageCADOper() { FMediator.SetInteractionMode(0); }
