#pragma once
// The page "项目特征" of the assignment window: the summaries that use a bill
// row's bill item, the input-parameter conditions of a related secondary
// summary, and the bill's characteristics filled from those parameters.
#include <vector>

class TCaCharactorItem;
class TCaCompQtyStat;
class TCaInputParamCond;
class TCaListing;
class TCaProject;
class TObject;

namespace kvld {

// For a statistic bound to a bill item, the summary that owns each statistic
// using that item (one row per using statistic, in their order); empty for
// any other row.
std::vector<TObject*> RelatedComponentRows(TCaCompQtyStat* Row);
// The input-parameter conditions of a related secondary summary; empty for
// anything else.
std::vector<TCaInputParamCond*> ComponentParamRows(TObject* Related);
// Before a bill's characteristics are shown: each one the user has not set,
// named exactly like a shown parameter, takes that parameter's value.
void ApplyParamValues(TCaListing& Bill, const std::vector<TCaInputParamCond*>& Params);
// A double click on a parameter row: "请选择相关构件的参数值！" without a
// parameter, "请选择项目特征！" without a characteristic (false); otherwise the
// characteristic takes the parameter's value and the project is modified.
bool FillCharacteristicFromParam(TCaInputParamCond* Param, TCaCharactorItem* Characteristic, TCaProject* Project);

} // namespace kvld
