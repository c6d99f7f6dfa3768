#include "Forms/Summaries/kvldSteelDeductionListFrame.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSteelPrjQuantityView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/kvldUnitWeight.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

namespace kvld {

namespace {

using TRow = TCaSteelPrjQuantityViewItem;

// The bar's diameter in a formula, "[单筋!d]" with the separator of scopes the
// program's evaluator reads.
std::string DiameterVariable() { return "[单筋" + SharedCalcObj().ScopeSeparator() + "d]"; }
constexpr const char* kLengthRefused = "长度有误，请输入不带参数或者带钢筋直径D的合法计算式!";
constexpr const char* kCountRefused = "根数错误，根数范围1-30000或者输入带钢筋直径D的合法计算式！";
constexpr const char* kJoinRefused = "搭接值错误，搭接范围[0,1000000]或者输入带钢筋直径D的合法计算式！";

// The grade names of the pick list and their codes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kGradeCodes{{
    {"HPB300(A)", "A"},
    {"HRB335(B)", "B"},
    {"HRBF335(BF)", "BF"},
    {"HRB400(C)", "C"},
    {"HRBF400(CF)", "CF"},
    {"RRB400(D)", "D"},
    {"HRB500(E)", "E"},
    {"HRBF500(EF)", "EF"},
}};
constexpr std::string_view kColdRolledRibbed = "冷轧带肋钢筋";
constexpr std::string_view kColdTwisted = "冷轧扭钢筋";
constexpr std::string_view kStrand = "预应力钢绞线";
constexpr std::string_view kWire = "预应力钢丝";

bool IsSpecialMaterial(std::string_view Grade)
{
    return Grade == kColdRolledRibbed || Grade == kColdTwisted || Grade == kStrand || Grade == kWire;
}

// Whether the special material comes in that diameter.
bool MaterialHasDiameter(std::string_view Grade, std::string_view Diameter)
{
    const auto among = [Diameter](std::initializer_list<std::string_view> Allowed) {
        return std::find(Allowed.begin(), Allowed.end(), Diameter) != Allowed.end();
    };
    if (Grade == kColdRolledRibbed) {
        double value = 0;
        return TryStrToFloat(Diameter, value) && value >= 4 && value <= 12;
    }
    if (Grade == kColdTwisted)
        return among({"6.5", "8", "12", "12-菱", "14"});
    if (Grade == kStrand)
        return among({"1*3-8.6", "1*7-9.5", "1*3-10.8", "1*7-11.1", "1*7-12.7", "1*3-12.9", "1*7-15.2"});
    return among({"4", "5", "6", "7", "8", "9"});
}

// A calculator whose current bar is the edited one.
class TEditedBarCalc : public TCaBaseSteelCalc {
public:
    explicit TEditedBarCalc(TCaBaseCompSteel& Bar) { SetCurSteel(&Bar); }
    // The formula's value; false on a failure.
    bool Value(std::string_view Internal, double& Result)
    {
        TVariant value;
        if (Evaluate(Internal, GetCurSteel()->GetSteelLengthUnit(), value) != 0)
            return false;
        Result = value.AsDouble();
        return std::isfinite(Result);
    }
};

double WeightOf(const TCaBaseCompSteel& Bar, double Length, double UnitWeight)
{
    return Length * UnitConversionFactor(Bar.GetSteelLengthUnit(), "m") * UnitWeight;
}

bool IsWhole(double Value) { return Value == std::floor(Value); }

// A whole number in Low..High, or a formula whose value lies there.
bool CountInRange(TCaBaseCompSteel& Bar, std::string& Value, double Low, double High)
{
    std::int32_t whole = 0;
    if (TryStrToInt(Value, whole))
        return whole >= Low && whole <= High;
    double result = 0;
    if (!TEditedBarCalc(Bar).Value(SteelFormulaToInternal(Value), result) || result < Low || result > High)
        return false;
    Value = FloatToStr(result);
    return true;
}

TCaCompSingleSteelList* SteelListOf(TCaBaseComponent* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    ICaComponentSteel* steel = component ? component->GetCaSteel() : nullptr;
    auto* data = steel ? dynamic_cast<TCaSteel*>(steel->GetSteelItem()) : nullptr;
    return data ? data->GetCompSteelList() : nullptr;
}

TCaProject* Project() { return dynamic_cast<TCaProject*>(CurrentProject()); }

} // namespace

std::string SteelFormulaToInternal(std::string_view Text)
{
    std::string text(Text);
    if (text.find_first_of("dD") != std::string::npos)
        text = ReplaceAll(UpperCase(text), "D", DiameterVariable());
    for (const auto& [from, to] : {std::pair{"×", "*"}, {"÷", "/"}, {"＋", "+"}, {"－", "-"}})
        text = ReplaceAll(text, from, to);
    return text;
}

std::string SteelFormulaToDisplay(std::string_view Text)
{
    std::string text(Text);
    for (const auto& [from, to] : {std::pair{"*", "×"}, {"/", "÷"}, {"+", "＋"}, {"-", "－"}})
        text = ReplaceAll(text, from, to);
    return ReplaceAll(ReplaceAll(text, "[单筋!d]", "d"), DiameterVariable(), "d");
}

TSteelDeductionList::TSteelDeductionList() : FView(std::make_unique<TCaSteelPrjQuantityView>())
{
    // Bars without a formula, a length or a count are not listed.
    FView->OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* bar = dynamic_cast<const TCaBaseCompSteel*>(Object);
        Accept = bar && !bar->GetSteelMathFormula().empty() && bar->GetSteelLength() != 0 &&
                 bar->GetSteelRadical() != "0";
    };
}

TSteelDeductionList::~TSteelDeductionList() = default;

void TSteelDeductionList::LoadComponent(TCaBaseComponent* Component)
{
    if (Component)
        FComponent = Component;
    FSteelList = SteelListOf(Component);
    Reload();
}

void TSteelDeductionList::Clear()
{
    FSteelList = nullptr;
    FView->SetOwnerObject(nullptr);
    FView->Reload();
    FView->ClearRows();
}

void TSteelDeductionList::Reload()
{
    FView->SetOwnerObject(FSteelList);
    FView->Reload();
    FView->DataBind();
}

TRow* TSteelDeductionList::RowAt(int DataRow) const { return dynamic_cast<TRow*>(FView->GetRowObject(DataRow)); }

bool TSteelDeductionList::IsNewBarRow(const TObject* Row) { return dynamic_cast<const TCaSteelCreator*>(Row); }

bool TSteelDeductionList::CanEdit(int DataRow, std::string_view Field) const
{
    const TRow* row = RowAt(DataRow);
    if (!row || Field == "SteelGraphi" || Field == "SteelWeight" || Field == "SteelLength" || Field == "Index" ||
        Field == "SteelMaterialType")
        return false;
    if (IsNewBarRow(row))
        return Field == "DispCode";
    if (Field == "DispCode")
        return row->GetSteelOwner() != soSystem;
    return Field == "SteelDiameter" || Field == "SteelLevel" || Field == "SteelPicNum" ||
           Field == "SteelMathFormula" || Field == "SteelRadical" || Field == "SteelJoinCount" ||
           Field == "SteelBelong" || Field == "SteelJoinType";
}

TThunderButtonStyle TSteelDeductionList::ButtonStyle(const TRow* Row, std::string_view Field)
{
    if (Field == "SteelDiameter" || Field == "SteelLevel" || Field == "SteelJoinType" ||
        Field == "SteelMaterialType" || Field == "SteelBelong")
        return tgbsDropDown;
    if (Field == "SteelPicNum" && Row && !IsNewBarRow(Row) && Row->GetSteelOwner() == soUser)
        return tgbsEllipsis;
    return tgbsNone;
}

std::vector<std::string> TSteelDeductionList::Choices(std::string_view Field)
{
    const char* name = Field == "SteelDiameter"       ? "钢筋直径列表"
                       : Field == "SteelLevel"        ? "钢筋级别列表"
                       : Field == "SteelJoinType"     ? "连接形式列表"
                       : Field == "SteelBelong"       ? "钢筋归类列表"
                       : Field == "SteelMaterialType" ? "钢筋类型列表"
                                                      : nullptr;
    std::vector<std::string> codes;
    const TOptionList* options = name ? GetGlobalOptionList() : nullptr;
    if (const TOption* option = options ? options->FindOption(name) : nullptr)
        option->GetCodes(codes);
    return codes;
}

bool TSteelDeductionList::CheckFormula(TCaBaseCompSteel& Bar, std::string& Value)
{
    const std::string internal = SteelFormulaToInternal(Value);
    TEditedBarCalc calc(Bar);
    double length = 0;
    if (!calc.Value(internal, length) || !IsWhole(length)) {
        ShowInformation(kLengthRefused);
        return false;
    }
    Bar.SetSteelLength(length);
    Value = SteelFormulaToDisplay(internal);
    const std::string grade = Bar.GetSteelLevel();
    if (grade == kStrand || grade == kWire)
        Bar.SetSteelJoinCount(0);
    else if (Bar.GetSteelJoinType() == "绑扎")
        Bar.SetSteelJoinCount(static_cast<std::int32_t>(std::ceil(Bar.GetJointLapLength(Bar.GetSteelDiameter()))) *
                              calc.GetJoinCount());
    else
        Bar.SetSteelJoinCount(calc.GetJoinCount());
    // A tied bar's length, as the list shows it and the weight counts it,
    // holds its laps.
    length += kvld::TiedLapsOf(Bar);
    Bar.SetSteelLength(length);
    Bar.SetSteelWeight(WeightOf(Bar, length, kvld::UnitWeightOf(Bar.GetSteelDiameter())));
    return true;
}

bool TSteelDeductionList::CheckDiameter(TCaBaseCompSteel& Bar, const std::string& Value)
{
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    if (!weights || !weights->HasOrdinaryDiameter(Value)) {
        ShowInformation("钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
        return false;
    }
    Bar.SetSteelDiameter(Value);
    double length = 0;
    if (!TEditedBarCalc(Bar).Value(SteelFormulaToInternal(Bar.GetSteelMathFormula()), length))
        return true;
    length += kvld::TiedLapsOf(Bar);
    Bar.SetSteelLength(length);
    Bar.SetSteelWeight(WeightOf(Bar, length, kvld::UnitWeightOf(Value)));
    const std::string subClass = FComponent ? FComponent->GetCompSubClass() : std::string();
    const std::array<TVariant, 3> arguments{TVariant(Bar.GetSteelLevel()), TVariant(Value), TVariant(subClass)};
    TVariant joint;
    GetRuleMediator().Query({2, 0}, arguments, joint);
    const std::string kind = joint.AsString();
    Bar.SetSteelJoinType(kind.empty() || kind == "0" ? "单面焊" : kind);
    return true;
}

bool TSteelDeductionList::BeforeStore(int DataRow, std::string_view Field, std::string& Value)
{
    TRow* row = RowAt(DataRow);
    TCaBaseCompSteel* bar = row && !IsNewBarRow(row) ? row->GetDataObject() : nullptr;
    if (!bar)
        return row != nullptr;
    if (bar->GetSteelOwner() == soSystem && Field == "SteelRadical")
        return false;
    if (bar->GetSteelOwner() != soUser)
        return true;
    if (Field == "SteelMathFormula")
        return CheckFormula(*bar, Value);
    if (Field == "SteelLevel") {
        for (const auto& [name, code] : kGradeCodes)
            if (Value == name)
                Value = code;
        if (IsSpecialMaterial(Value) && !MaterialHasDiameter(Value, bar->GetSteelDiameter())) {
            ShowInformation("当前所选的钢筋类型与钢筋直径不符，请重新选择钢筋类型或输入钢筋直径!");
            return false;
        }
        return true;
    }
    if (Field == "DispCode") {
        bar->SetCode(Value);
        return true;
    }
    if (Field == "SteelDiameter")
        return CheckDiameter(*bar, Value);
    if (Field == "SteelRadical" && !CountInRange(*bar, Value, 1, 30000)) {
        ShowInformation(kCountRefused);
        return false;
    }
    if (Field == "SteelJoinCount" && !CountInRange(*bar, Value, 0, 1000000)) {
        ShowInformation(kJoinRefused);
        return false;
    }
    if (Field == "SteelPicNum" && !GetSteelStore().FindByCode(Value)) {
        ShowInformation("输入的图号有误，请输入钢筋库中存在的图号！");
        return false;
    }
    return true;
}

void TSteelDeductionList::AfterStore(int DataRow, std::string_view Field, const std::string& Value)
{
    TRow* row = RowAt(DataRow);
    if (!row || !FSteelList)
        return;
    TCaBaseCompSteel* bar = nullptr;
    if (auto* creator = dynamic_cast<TCaSteelCreator*>(row)) {
        if (Field != "DispCode" || Value.empty())
            return;
        bar = NewObject<TCaBaseCompSteel>();
        bar->SetOwner(FSteelList);
        FSteelList->Insert(0, bar);
        bar->SetSteelOwner(soUser);
        bar->SetCode(Value);
        bar->SetSteelDiameter("20");
        bar->SetSteelLevel("B");
        bar->SetSteelPicNum("0001");
        bar->SetSteelLength(0);
        bar->SetSteelRadical("1");
        bar->SetSteelWeight(0);
        bar->SetSteelJoin("0");
        bar->SetSteelBelong("直筋");
        FView->ReplaceCreator(bar, creator, DataRow);
    } else {
        bar = row->GetDataObject();
        if (!bar)
            return;
        if (Field == "SteelLevel") {
            const std::string grade = bar->GetSteelLevel();
            bar->SetSteelMaterialType(IsSpecialMaterial(grade) ? grade : std::string("普通钢筋"));
        } else if (Field == "SteelPicNum") {
            if (const TCaSysStoreSteel* figure = GetSteelStore().FindByCode(Value))
                bar->SetSteelBelong(figure->GetSteelType() == TCaSysStoreSteel::kHoopBar ? "箍筋" : "直筋");
        }
    }
    EnterInSummary(bar);
    FView->DataBind();
}

void TSteelDeductionList::EnterInSummary(TCaBaseCompSteel* Bar) const
{
    TCaProject* project = Project();
    if (TCaSteelSummaryList* summaries = project ? project->GetSteelSummaryList() : nullptr)
        summaries->AddSteel(Bar);
}

TCaSysStoreSteel* TSteelDeductionList::FigureAt(int DataRow) const
{
    const TCaSteelPrjQuantityViewItem* row = RowAt(DataRow);
    const TCaBaseCompSteel* bar = row && !IsNewBarRow(row) ? row->GetDataObject() : nullptr;
    if (!bar || bar->GetSteelPicNum() == "0000")
        return nullptr;
    return GetSteelStore().FindByCode(bar->GetSteelPicNum());
}

bool TSteelDeductionList::FigureChosen(int DataRow, const std::string& Code)
{
    const TCaSteelPrjQuantityViewItem* row = RowAt(DataRow);
    TCaBaseCompSteel* bar = row && !IsNewBarRow(row) && row->IsUserBar() ? row->GetDataObject() : nullptr;
    if (!bar)
        return false;
    bar->SetSteelPicNum(Code);
    bar->SetSteelMathFormula("0");
    bar->SetSteelLength(0);
    bar->SetSteelJoinCount(0);
    bar->SetSteelWeight(0);
    return true;
}

bool TSteelDeductionList::DrawFigure(int DataRow, TBitmap32& Canvas, const TRect& Rect) const
{
    // A figure that fails to draw leaves its cell blank; the grid paints on.
    try {
        if (TCaSysStoreSteel* figure = FigureAt(DataRow)) {
            figure->DrawTo(Canvas, Rect);
            return true;
        }
        const TCaSteelPrjQuantityViewItem* row = RowAt(DataRow);
        const TCaBaseCompSteel* bar = row && !IsNewBarRow(row) ? row->GetDataObject() : nullptr;
        if (!bar || bar->GetSteelPicNum() != "0000")
            return false;
        auto* component = dynamic_cast<TCaComponent*>(FComponent);
        auto* sheet =
            component ? dynamic_cast<TCaBluePrintComponent*>(component->GetBluePrintComponentObj()) : nullptr;
        return sheet && sheet->GetSteelShapeManager().DrawHoopTo(bar->GetSteelIndex(), Canvas, Rect);
    } catch (const std::exception&) {
        return false;
    }
}

void TSteelDeductionList::InsertNewBarRow(int DataRow)
{
    if (DataRow < 0 || DataRow >= FView->GetRowCount())
        return;
    FView->InsertCreatorAt(DataRow);
    FView->DataBind();
}

bool TSteelDeductionList::DeleteRows(const std::vector<int>& DataRows)
{
    // The trailing new-bar row is never deleted.
    std::vector<TRow*> rows;
    for (const int r : DataRows)
        if (TRow* row = RowAt(r); row && r < FView->GetRowCount() - 1)
            rows.push_back(row);
    bool refused = false;
    for (TRow* row : rows) {
        TCaBaseCompSteel* bar = row->GetDataObject();
        if (IsNewBarRow(row) || !bar) {
            FView->RemoveItem(row);
        } else if (bar->GetSteelOwner() == soSystem) {
            refused = true;
        } else {
            const std::string code = bar->GetCode();
            FView->RemoveItem(row);
            bar->RemoveFromSummary();
            if (FSteelList)
                FSteelList->DeleteByCode(code);
        }
    }
    FView->DataBind();
    if (refused)
        ShowInformation("不能删除系统钢筋信息!");
    return !refused;
}

void TSteelDeductionList::CopyRows(const std::vector<int>& DataRows)
{
    FClipboard.clear();
    TUndoSuspendScope outside;
    for (const int r : DataRows) {
        const TRow* row = RowAt(r);
        const TCaBaseCompSteel* bar = row && !IsNewBarRow(row) && r < FView->GetRowCount() - 1 ? row->GetDataObject()
                                                                                               : nullptr;
        if (!bar)
            continue;
        auto copy = MakeObject<TCaBaseCompSteel>();
        copy->SetSteelIndex(r + 1);
        copy->SetCode(bar->GetCode());
        copy->SetSteelOwner(soUser);
        copy->SetSteelDiameter(bar->GetSteelDiameter());
        copy->SetSteelLevel(bar->GetSteelLevel());
        copy->SetSteelPicNum(bar->GetSteelPicNum());
        copy->SetSteelMathFormula(bar->GetSteelOwner() == soSystem ? bar->GetMathExprWithoutNote()
                                                                  : bar->GetSteelMathFormula());
        copy->SetSteelLength(bar->GetSteelLength());
        copy->SetSteelJoinCount(bar->GetSteelJoinCount());
        copy->SetSteelJoinType(bar->GetSteelJoinType());
        copy->SetSteelBelong(bar->GetSteelBelong());
        copy->SetSteelWeight(bar->GetSteelWeight());
        copy->SetSteelRadical(row->GetSteelRadical());
        FClipboard.push_back(std::move(copy));
    }
}

void TSteelDeductionList::Paste(int LastSelectedGridRow)
{
    if (!FSteelList)
        return;
    // Every bar goes to the same place, so several pasted bars end reversed.
    const int at = LastSelectedGridRow < 0 ? -1 : LastSelectedGridRow - 1;
    for (const auto& copied : FClipboard) {
        auto* bar = NewObject<TCaBaseCompSteel>();
        bar->Assign(copied.get());
        bar->SetCode(FSteelList->MakeUniqueCode(copied->GetCode()));
        bar->SetSteelOwner(soUser);
        bar->SetOwner(FSteelList);
        FSteelList->Insert(at < 0 ? FSteelList->GetCount() : at, bar);
        FView->InsertSteelAt(bar, at < 0 ? FView->ItemCount() : at);
        EnterInSummary(bar);
    }
    FView->DataBind();
}

std::string TSteelDeductionList::TotalWeightText() const
{
    if (!FSteelList || FSteelList->GetCount() == 0)
        return "0 kg";
    try {
        double total = 0;
        for (int r = 0; r < FView->GetRowCount(); ++r) {
            const TRow* row = RowAt(r);
            if (!row || IsNewBarRow(row))
                continue;
            const std::string count = row->GetSteelRadical();
            const std::string weight = row->GetSteelWeight();
            if (count.empty() || weight.empty())
                continue;
            total += StrToInt(count) * StrToFloat(weight);
        }
        TCaProject* project = Project();
        TCaPrecisionList* precisions = project ? project->GetPrecisionList() : nullptr;
        const int digits = precisions ? precisions->GetDigits(FSteelList->Items(0), "ParamValue", "kg") : 0;
        return FloatToStr(RoundToDigit(total, static_cast<std::int8_t>(digits))) + " kg";
    } catch (const std::exception&) {
        return "0 kg";
    }
}

} // namespace kvld
