#pragma once
// The view behind a component's property grid: the component's parameters
// sorted into a fixed order of groups, each group an expandable row followed by
// its parameters, with the parameters that do not apply to a sub-component's
// kind left out. Its owner is a component or a combined-parameter group.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IList;
class TCaCompParam;

class TCaCompParamTreeView : public TBaseDataView {
    KVLD_CLASS(TCaCompParamTreeView, TBaseDataView)

public:
    // The group order is copied from the program's one.
    TCaCompParamTreeView();
    ~TCaCompParamTreeView() override;

    // The group rows are not listed, only their parameters.
    bool HideGroupRows = false;
    // The next bind collapses every group but "常用属性", then clears the flag.
    bool CollapseOnNextBind = false;

    // The program's group order: "常用属性", "砖基础信息", "基本信息", "几何信息",
    // "计算参数", "清单工程量", "定额工程量". Only these groups are shown.
    static const std::vector<std::string>& GlobalGroupOrder();

    // A component: its parameters, those of its section's digitizer-shape list
    // and its steel parameters (0); a combined-parameter group: its parameters
    // (0); anything else -1.
    int DataBind() override;

    // The group row of that name, nullptr when none was filed.
    TCaDefaultBaseItemList* FindGroup(std::string_view Name) const;

private:
    // Files the accepted component parameters of List whose combined flag is
    // the mode's; "放坡方式" without slope sets "支设挡土板" from "单面" to "不支设".
    void AddParams(IList* List);
    // Files each accepted steel parameter of List.
    void AddSteelParams(IList* List);
    // Files the parameter in its group unless it is hidden.
    void AddToGroup(TCaCompParam* Param);
    void BuildRows();

    std::vector<std::string> FGroupOrder;
    std::vector<std::unique_ptr<TCaDefaultBaseItemList>> FGroups;
    std::uint8_t FMode = 0;
};
