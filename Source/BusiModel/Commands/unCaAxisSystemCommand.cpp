/*
 * Lets one command work with either the axis-net editor or the plan view. Both SetMediator
 * overloads fill the same FMediator and both proxy setters the same FProxy, so the last call wins.
 */
#include "BusiModel/Commands/unCaAxisSystemCommand.h"

#include "BusiModel/Commands/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/unCaImageMediator.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaImageProxy.h"

KVLD_DEFINE_CLASS(TCaAxisSystemCommand, TCaBaseCommand, nullptr, {})

void TCaAxisSystemCommand::SetMediator(TCaAxisNetImageMediator* Mediator)
{
    FMediator = Mediator;
    // Called after the assignment, so MediatorSet can already use the new mediator.
    MediatorSet();
}

void TCaAxisSystemCommand::SetMediator(TCaImageMediator* Mediator)
{
    FMediator = Mediator;
    MediatorSet();
}

void TCaAxisSystemCommand::SetImageProxy(TCaAxisImageProxy* Proxy) { FProxy = Proxy; }

void TCaAxisSystemCommand::SetProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
