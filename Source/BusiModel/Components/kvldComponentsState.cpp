#include "BusiModel/Components/kvldComponentsState.h"

#include "BusiModel/Components/unCaComponentFactory.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TComponentsState::TComponentsState()
    : FComponentFactory(std::make_unique<TCaComponentFactory>()),
      FDefaultColors(MakeObject<TCaGJDefaultColorList>())
{
}

TComponentsState::~TComponentsState() = default;

TComponentsState& ComponentsState() { return ContextCore().Part<TComponentsState>(); }

bool CalcSteelWithModel()
{
    const std::function<bool()>& reader = ComponentsState().FCalcSteel;
    return reader && reader();
}

} // namespace kvld
