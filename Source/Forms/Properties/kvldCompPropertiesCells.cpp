// Which button a cell of the property grid shows and what its list offers.
#include "Forms/Properties/kvldCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

// Adds to what Items already holds, so PickList can put a fixed entry before or after the stored
// options.
void AppendOption(std::string_view Name, std::vector<std::string>& Items) { AppendOptionCodes(Name, Items); }

} // namespace

// The tests run from special to general and the first match wins: fixed codes, digitizer
// parameters, numbers, the name, codes with a list, and last the parameter's own edit type. Style
// comes back unchanged for an empty row and for columns that are not decided here.
TThunderButtonStyle TCompPropertiesFrame::ButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle Style)
{
    TObject* item = RowObject(Row);
    if (!item)
        return Style;
    if (FieldName == "Units")
        return tgbsDropDown;
    if (FieldName != "ParamExpr")
        return Style;
    auto* p = dynamic_cast<TCaCompParam*>(item);
    if (!p)
        return tgbsNone;
    const std::string code = p->GetCode();
    const std::string s = CurrentCopy() ? CurrentCopy()->GetCompSubClass() : "";
    // Tested before the type checks, so these two open their dialogs in EditButton even if the
    // parameter counts as a number.
    if (IsOneOf(code, {"其它箍筋", "图集编号"}))
        return tgbsEllipsis;
    // Matches EditButton, which accepts only the colour among digitizer parameters; the type is
    // picked from a list and the rest get no button.
    if (dynamic_cast<TCaDigitizerParam*>(p))
        return code == "数字化类型" ? tgbsDropDown : code == "图形颜色" ? tgbsEllipsis : tgbsNone;
    if (p->GetParamType() == ptNumber) {
        // Numbers normally get the "..." button, which leads to the expression editor in
        // EditButton. These three have short lists in PickList instead, such as 1.20, 1.50 and
        // 2.00 for "放坡起点", and the next group is left without a button.
        if (IsOneOf(code, {"保护层厚度", "放坡起点", "放坡系数"}))
            return tgbsDropDown;
        if (SameText(code, "左标注") || SameText(code, "右标注") ||
            IsOneOf(code, {"工作面宽", "夯实系数", "挡板厚度", "砖胎膜厚度", "垫层外扩值", "垫层厚度", "基础梁上构件体积",
                           "条基上构件体积", "弃土运距", "垫层总外扩值", "单边搁置长度"}))
            return tgbsNone;
        return tgbsEllipsis;
    }
    if (code == "构件名称")
        return FNameChoices.empty() ? tgbsNone : tgbsDropDown;
    // Every code here has its own branch in PickList, and "材质" is admitted only for the five
    // subclasses that have a material list there. A new code needs both places: without a branch
    // PickList falls back on the edit type and may return false.
    if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级", "土壤类别", "施工方式", "放坡方式", "支设挡土板",
                       "图集名称", "计算脚手架", "垫层砼强度等级", "垫层砼等级", "条基位置", "顶层连梁", "起点为顶层暗梁",
                       "终点为顶层暗梁", "墙位置", "砖基础材质", "砖基础截面类型", "砖基础强度等级", "砖基础砂浆强度等级",
                       "是否生成构造柱", "是否生成过梁", "柱类型", "配筋形式", "截面编辑", "非单边标注含支座",
                       "单边标注位置", "类别", "标注长度位置"}) ||
        (code == "材质" && IsOneOf(s, {"砖墙", "栏板", "散水", "扶手、栏杆", "地沟"})) ||
        (code == "是否靠墙" && s == "地沟"))
        return tgbsDropDown;
    if (code == "全部纵筋")
        return tgbsNone;
    if (code == "肢数")
        return tgbsEllipsis;
    return EditTypeButton(p->GetParamEditType());
}

// True means Items is the list to show, false that the cell has none. Items is cleared as soon as
// the row proves to be a parameter, so old entries are gone even when false follows.
bool TCompPropertiesFrame::PickList(int Row, const std::string& FieldName, std::vector<std::string>& Items)
{
    auto* p = RowParam(Row);
    if (!p)
        return false;
    Items.clear();
    if (FieldName == "Units") {
        AppendOption("单位列表", Items);
        return true;
    }
    if (FieldName != "ParamExpr")
        return false;
    const std::string code = p->GetCode();
    const std::string s = CurrentCopy() ? CurrentCopy()->GetCompSubClass() : "";
    const std::string kindCode = CurrentCopy() ? CurrentCopy()->GetSpecialCode() : "";
    // The atlas the list's "图集名称" names now.
    if (auto* list = dynamic_cast<TCaCompParamList*>(p->GetOwner()))
        if (TCaCompParam* atlas = list->FindParamByCode("图集名称"))
            FAtlasName = atlas->GetParamExpr();
    // Replaces the whole content of Items, so it cannot be combined with entries added earlier.
    const auto fixed = [&](std::initializer_list<const char*> Texts) { Items.assign(Texts.begin(), Texts.end()); };
    if (IsOneOf(code, {"砼强度等级", "垫层砼强度等级", "垫层砼等级"})) {
        // The default entry stands first for concrete but last for brick and mortar. When it is
        // chosen for an inherited parameter, CheckValue swaps it for the inherited text before
        // storing.
        Items.push_back("默认");
        AppendOption("砼等级列表", Items);
    } else if (code == "保护层厚度") {
        fixed({"默认"});
    } else if (IsOneOf(code, {"砖强度等级", "砖基础强度等级"})) {
        AppendOption("砖等级列表", Items);
        Items.push_back("默认");
    } else if (IsOneOf(code, {"砂浆强度等级", "砖基础砂浆强度等级"})) {
        AppendOption("砂浆等级列表", Items);
        Items.push_back("默认");
    } else if (code == "材质" && s == "扶手、栏杆") {
        AppendOption("扶手栏杆材质列表", Items);
    } else if (code == "材质" && s == "栏板") {
        AppendOption("栏板材质列表", Items);
    } else if (code == "材质" && s == "散水") {
        AppendOption("散水材质列表", Items);
    } else if (code == "材质" && s == "地沟") {
        AppendOption("地沟材质列表", Items);
    } else if (code == "砖基础材质" || (code == "材质" && s == "砖墙")) {
        AppendOption("砖基础材质列表", Items);
    } else if (code == "砖基础截面类型") {
        fixed({"等高", "不等高"});
    } else if (IsOneOf(code, {"非单边标注含支座", "截面编辑", "是否靠墙", "计算脚手架", "顶层连梁", "起点为顶层暗梁",
                              "终点为顶层暗梁"})) {
        fixed({"是", "否"});
    } else if (IsOneOf(code, {"单边标注位置", "标注长度位置"})) {
        fixed({"支座内边线", "支座中心线", "支座外边线"});
    } else if (code == "配筋形式") {
        fixed({"板式配筋", "环式配筋", "梁式配筋"});
    } else if (code == "类别") {
        // Assigned whole, since the texts depend on the subclass alone.
        Items = CategoryTexts(s);
    } else if (code == "土壤类别") {
        AppendOption("土壤类别列表", Items);
    } else if (IsOneOf(code, {"是否生成构造柱", "是否生成过梁"})) {
        fixed({"系统默认", "是", "否"});
    } else if (code == "柱类型") {
        AppendOption("柱类型列表", Items);
    } else if (code == "施工方式") {
        AppendOption("施工方式列表", Items);
    } else if (code == "放坡方式") {
        AppendSlopeMethods(kindCode, Items);
    } else if (code == "支设挡土板") {
        AppendOption("支设挡土板列表", Items);
        // The filter works on the entries just added, so it has to follow AppendOption. Without a
        // copy it gets a null parameter list.
        FilterShoring(Items, kindCode, CurrentCopy() ? CurrentCopy()->GetParamList() : nullptr);
    } else if (code == "底标高") {
        AppendOption("底标高列表", Items);
        // Which foundation levels go to DropTexts depends on the kind: walls and "构造柱" pass the
        // foundation top, concrete, brick and stone columns the foundation beam top, and all
        // others both.
        const std::string k = Category();
        if ((k == "柱" && s == "构造柱") || k == "墙")
            DropTexts(Items, {"[基础顶标高]"}, true);
        else if (k == "柱" && IsOneOf(s, {"砼柱", "砖柱", "石柱"}))
            DropTexts(Items, {"[基础梁顶标高]"}, true);
        else
            DropTexts(Items, {"[基础顶标高]", "[基础梁顶标高]"}, true);
    } else if (code == "构件名称") {
        Items = FNameChoices;
    } else if (code == "图集名称" || code == "图集编号") {
        TCaListParameterizeShape* shape = Shape();
        const std::string shapeName = shape ? shape->GetName() : std::string();
        TStringList found;
        // Atlas names are searched by category, subclass and section name. Numbers are also
        // narrowed by FAtlasName, which was refreshed above if the parameter's list has an atlas
        // and otherwise keeps its last value.
        if (code == "图集名称")
            PictureSetStore().GetPictureStores(Category(), s, shapeName, found);
        else
            PictureSetStore().GetPictureSetNos(Category(), s, shapeName, FAtlasName, found);
        for (int i = 0; i < found.GetCount(); ++i)
            Items.push_back(found.Get(i));
    } else if (code == "墙位置") {
        fixed({"内墙", "外墙"});
    } else if (code == "垫层材质") {
        fixed({"砼", "砖"});
    } else if (code == "放坡起点") {
        fixed({"1.20", "1.50", "2.00"});
    } else if (code == "条基位置") {
        fixed({"外条基", "内条基"});
    } else if (code == "放坡系数") {
        fixed({"0.10", "0.25", "0.33", "0.50", "0.67", "0.75"});
    } else if (p->GetParamEditType() == etCanEditItem || p->GetParamEditType() == etReadOnlyItem) {
        // Codes without a branch of their own can still have a list: for these two edit types the
        // parameter itself names the option list.
        AppendOption(p->GetDropDownItem(), Items);
    } else {
        return false;
    }
    return true;
}

} // namespace kvld
