/*
 * Sorts a component's parameters into four buckets in one pass and joins the buckets into the row
 * list, which keeps list order within each bucket. The digitizer type is itself one of the
 * parameters and may come after those that depend on it, so the digitizer bucket is trimmed only
 * once the pass is complete.
 */
#include "Forms/Settings/unCaCompParamListView.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "Library/BaseItem/unListIntf.h"

#include <array>
#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaCompParamListView, TBaseDataView, kvld::NewOnHeap<TCaCompParamListView>, {})

namespace {

// The enumerator order is the display order, and gCount sizes the bucket array, so it must stay
// last.
enum TGroup { gProject, gResult, gDigitizer, gOther, gCount };

TGroup GroupOf(const TCaCompParam& Param)
{
    const std::string group = Param.GetGroup();
    return group == "项目" ? gProject : group == "结果" ? gResult : group == "数字化项" ? gDigitizer : gOther;
}

// Whether a digitizer parameter is listed for the component's digitizer type.
bool ShowsDigitizerParam(const TCaCompParam& Param, const std::string& Type)
{
    if (!dynamic_cast<const TCaDigitizerParam*>(&Param))
        return true;
    const std::string code = Param.GetCode();
    if (Type == "无")
        return code == "数字化类型";
    if (Type == "点")
        return code == "数字化类型" || code == "图形颜色" || code == "顶点数";
    // Every other type lists all digitizer parameters, as does a type left empty because no type
    // row was accepted.
    return true;
}

} // namespace

int TCaCompParamListView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    auto* list = Supports<IList>(GetOwnerObject());
    if (!list)
        return 0;
    std::array<std::vector<TCaCompParam*>, gCount> groups;
    std::string digitizerType;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* param = dynamic_cast<TCaCompParam*>(list->GetItem(i));
        if (!param || !Accepts(param))
            continue;
        groups[GroupOf(*param)].push_back(param);
        if (param->GetCode() == "数字化类型")
            digitizerType = param->GetParamExpr();
    }
    // With type "无", a bucket of the digitizer parameters "数字化类型", "图形颜色" and "顶点数" shrinks to the
    // first; with "点" all three stay.
    std::erase_if(groups[gDigitizer],
                  [&digitizerType](const TCaCompParam* Param) { return !ShowsDigitizerParam(*Param, digitizerType); });
    for (const auto& group : groups)
        FRows.insert(FRows.end(), group.begin(), group.end());
    return 0;
}
