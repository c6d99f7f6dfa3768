/*
 * Holds one replaceable form maker for the process and calls it anew for each request, answering
 * null while none is held.
 */
#include "BusiModel/Commands/CadTables/kvldParamShapeConfirmForm.h"

#include <utility>

namespace kvld {

namespace {
TParamShapeConfirmFormMaker& Installed()
{
    static TParamShapeConfirmFormMaker maker;
    return maker;
}
} // namespace

void SetParamShapeConfirmFormMaker(TParamShapeConfirmFormMaker Maker) { Installed() = std::move(Maker); }

std::unique_ptr<IParamShapeConfirmForm> MakeParamShapeConfirmForm()
{
    return Installed() ? Installed()() : nullptr;
}

} // namespace kvld
