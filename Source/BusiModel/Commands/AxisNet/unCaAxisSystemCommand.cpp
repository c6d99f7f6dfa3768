/*
 * Keeps the mediator and proxy of either view in fields of their common base types, so that a
 * derived command can run in both views through the same pointers; both mediator setters end with
 * the MediatorSet hook.
 */
#include "BusiModel/Commands/AxisNet/unCaAxisSystemCommand.h"

#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaImageProxy.h"

KVLD_DEFINE_CLASS(TCaAxisSystemCommand, TCaBaseCommand, nullptr, {})

void TCaAxisSystemCommand::SetMediator(TCaAxisNetImageMediator* Mediator)
{
    FMediator = Mediator;
    MediatorSet();
}

void TCaAxisSystemCommand::SetMediator(TCaImageMediator* Mediator)
{
    FMediator = Mediator;
    MediatorSet();
}

void TCaAxisSystemCommand::SetImageProxy(TCaAxisImageProxy* Proxy) { FProxy = Proxy; }

void TCaAxisSystemCommand::SetProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
