#pragma once
// Small readings and writings that the library entries (system components and
// note components) share: the source attribute, the colour kept in the
// parameter "图形颜色", the parameter list's element and the passing on of
// change messages.
#include "BusiModel/Components/unCaCatalogTypes.h"

#include <string_view>

class TCaBaseComponent;
class TCaCompParamList;
struct TMessage;
class TCaSAXAttributes;
class TObject;

namespace kvld {

// The source in attribute Code; missing, no integer or out of range: ctSysStore.
TCompSetSoure CompSetSoureAttr(const TCaSAXAttributes& Attributes, std::string_view Code);
// The expression of "图形颜色" as an integer, 0 when it is none.
int DigitizerColorOf(const TCaCompParamList& Params);
void SetDigitizerColorOf(TCaCompParamList& Params, int Value);
// Clears the list and lets it read its element's attributes: the list, which
// then reads the element's children.
TObject* ReadParamList(TCaCompParamList& Params, const TCaSAXAttributes& Attributes);
// Passes a change message (2026) of a library entry on: towards the owners to
// an owner that takes notifications and is calculated, then to the parameter
// list (towards its parameters, no source) unless it came from there; towards
// the children to the parameter list. False for other messages.
bool PassEntryChange(TCaBaseComponent& Entry, TCaCompParamList& Params, TMessage& Message);

} // namespace kvld
