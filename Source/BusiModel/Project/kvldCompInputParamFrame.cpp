/*
 * Binds a component's parameter list to a grid through a provider and a view that point at each
 * other, and reacts to what is typed there. Control runs mainly through callbacks set in the
 * constructor: the view asks IsParamRow which rows to keep, the provider asks ProviderText for
 * display text, and a write is bracketed by a before and an after callback. FNonUndoable is open
 * between those two, so the stored value and what AfterEdit changes fall under one scope.
 * SetComponent has to bind a component first, because without one AfterEdit returns at once.
 */
#include "BusiModel/Project/kvldCompInputParamFrame.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldVariant.h"

#include <array>
#include <string_view>

namespace kvld {

namespace {

struct TEccentricity {
    std::string_view FCode;
    std::string_view FPartner;
    std::string_view FSize; // the section size the pair shares
};

// Each direction has an entry of its own, so one lookup by the edited code gives both the partner
// and the size to subtract from.
constexpr std::array<TEccentricity, 4> kEccentricities{{
    {"右偏心距", "左偏心距", "a"},
    {"左偏心距", "右偏心距", "a"},
    {"上偏心距", "下偏心距", "b"},
    {"下偏心距", "上偏心距", "b"},
}};

// Returns a pointer into the constant table, so it stays valid. For IsParamRow a nullptr means the
// code needs no section check.
const TEccentricity* EccentricityOf(std::string_view Code)
{
    for (const TEccentricity& e : kEccentricities)
        if (e.FCode == Code)
            return &e;
    return nullptr;
}

TCaBaseParameterizeShape* ParameterizeShapeOf(TCaBaseComponent& Component)
{
    // GetParameterizeShape is reached through each of the two classes, so each is tried by cast; a
    // component of another class gives nullptr.
    if (auto* component = dynamic_cast<TCaBasePrjComp*>(&Component))
        return component->GetParameterizeShape();
    auto* made = dynamic_cast<TCaTemplateComponent*>(&Component);
    return made ? made->GetParameterizeShape() : nullptr;
}

// A template tells its section form by its parameter as a project component does.
bool IsRectSection(TCaBaseComponent& Component)
{
    if (auto* component = dynamic_cast<TCaBasePrjComp*>(&Component))
        return component->IsRectSection();
    TCaCompParamList* params = Component.GetParamList();
    TCaCompParam* form = params ? params->FindParamByCode("截面形式") : nullptr;
    // A missing list or parameter counts as not rectangular, which hides the eccentricity rows.
    return form && form->GetParamExpr() == "矩形";
}

// The result text of the section parameter Code; empty without one.
std::string SectionSize(TCaBaseComponent& Component, std::string_view Code)
{
    // Parameters are looked up only in a list-type shape; another kind of shape, or none, ends in
    // the empty text that AfterEdit tests for.
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(ParameterizeShapeOf(Component));
    TCaParameterizeShapeParam* param = shape ? shape->GetShapeParamList()->FindParamByCode(Code) : nullptr;
    return param ? param->GetParamResult() : std::string();
}

} // namespace

TCompInputParamFrame::TCompInputParamFrame()
{
    // Each field reads and writes the row's published property of its name.
    for (const char* name : {"Index", "Code", "ParamExpr"}) {
        TThunderProvField* field = FProvider.AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
    FView.SetDataProvider(&FProvider);
    FProvider.SetDataView(&FView);
    FView.OnFilterRow = [this](TObject* Row, bool& Accept) { Accept = IsParamRow(Row); };
    FProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                         std::string& Value, int& HRValue) {
        // HRValue becomes 0 only when the text was supplied here; otherwise it stays as it came
        // in, as for ParamExpr while the grid is editing.
        if (ProviderText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FProvider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&, kvld::TVariant&,
                                                   int& HRValue) {
        // A scope left from an earlier edit is closed before a new one opens, so two never
        // overlap; a nonzero HRValue opens none.
        FNonUndoable.reset();
        if (HRValue == 0)
            FNonUndoable = std::make_unique<TCaNonUndoableScope>();
    };
    FProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                  kvld::TVariant& Value, int& HRValue) {
        // The change closes also when a step raises.
        struct TClose {
            std::unique_ptr<TCaNonUndoableScope>& FScope;
            ~TClose() { FScope.reset(); }
        } const close{FNonUndoable};
        if (HRValue == 0)
            AfterEdit(ARow, FieldName, Value.AsString());
    };
}

TCompInputParamFrame::~TCompInputParamFrame()
{
    // Both links are cut before the members go: FView is declared after FProvider and so destroyed
    // first, and the provider would otherwise still point at it.
    FView.SetDataProvider(nullptr);
    FProvider.SetDataView(nullptr);
}

bool TCompInputParamFrame::SetComponent(TObject* Component)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    // A null pointer fails both casts too, so passing nullptr unbinds the frame.
    if (!dynamic_cast<TCaBasePrjComp*>(component) && !dynamic_cast<TCaTemplateComponent*>(component)) {
        // Cleared before Refresh, which takes the view's owner from FComponent.
        FComponent = nullptr;
        Refresh();
        FHasDisposeParams = false;
        return false;
    }
    FComponent = component;
    // A template is bound whenever placing starts, mostly outside any undo
    // step, where its pages take no writes: only a project component is
    // calculated here; a template is calculated with the value typed.
    if (dynamic_cast<TCaBasePrjComp*>(component) && !component->GetIsCalculated())
        component->Calculate();
    bool any = false;
    if (TCaCompParamList* params = component->GetParamList())
        for (int i = 0; i < params->GetCount() && !any; ++i)
            any = params->Items(i) && params->Items(i)->GetParamInputType() == pitDispose;
    if (any)
        Refresh();
    FHasDisposeParams = any;
    return any;
}

void TCompInputParamFrame::Refresh()
{
    if (OnBeforeRefresh)
        OnBeforeRefresh();
    FView.SetOwnerObject(FComponent ? FComponent->GetParamList() : nullptr);
    FProvider.DataBind();
}

bool TCompInputParamFrame::IsParamRow(TObject* Row) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param || param->GetParamInputType() != pitDispose)
        return false;
    // A code outside the table passes at once. An eccentricity needs a bound component to ask for
    // its section, so FComponent must be set before the view filters its rows.
    return !EccentricityOf(param->GetCode()) || (FComponent && IsRectSection(*FComponent));
}

TCaCompParam* TCompInputParamFrame::ParamAt(int Row) const
{
    return dynamic_cast<TCaCompParam*>(const_cast<TPlainDataView&>(FView).GetRowObject(Row));
}

bool TCompInputParamFrame::ProviderText(int Row, const std::string& FieldName, std::string& Value) const
{
    TCaCompParam* param = ParamAt(Row);
    // Answered before the null check, so a row without a parameter still gets its number; row 0
    // gives "1".
    if (FieldName == "Index") {
        Value = IntToStr(Row + 1);
        return true;
    }
    if (!param)
        return false;
    if (FieldName == "Code") {
        const std::string units = param->GetUnits();
        // Code "b" with units "mm" reads "b(mm)"; without units the code stands alone.
        Value = param->GetCode() + (units.empty() ? std::string() : "(" + units + ")");
        return true;
    }
    // While the editor is open the result is false, so the field's own ParamExpr property supplies
    // the expression. An unset IsGridEditing counts as not editing.
    if (FieldName == "ParamExpr" && !(IsGridEditing && IsGridEditing())) {
        Value = param->GetParamResult();
        return true;
    }
    return false;
}

bool TCompInputParamFrame::IsCellReadOnly(int Row, const std::string& FieldName) const
{
    if (FieldName != "ParamExpr")
        return true;
    TCaCompParam* param = ParamAt(Row);
    return param && param->GetParamEditType() == etReadOnlyItem;
}

std::vector<std::string> TCompInputParamFrame::PickList(int Row, const std::string& FieldName) const
{
    std::vector<std::string> codes;
    TCaCompParam* param = FieldName == "ParamExpr" ? ParamAt(Row) : nullptr;
    if (!param || (param->GetParamEditType() != etCanEditItem && param->GetParamEditType() != etReadOnlyItem))
        return codes;
    TOptionList* options = GetGlobalOptionList();
    // A drop-down name that the global options do not know leaves the list empty.
    if (TOption* option = options ? options->FindOption(param->GetDropDownItem()) : nullptr)
        option->GetCodes(codes);
    return codes;
}

void TCompInputParamFrame::AfterEdit(int Row, const std::string& FieldName, const std::string& Typed)
{
    TCaCompParam* param = FieldName == "ParamExpr" ? ParamAt(Row) : nullptr;
    if (!FComponent || !param)
        return;
    TCaCompParamList* params = FComponent->GetParamList();
    // If the right eccentricity is typed as "100+50" and a is 400, the left one gets
    // "400-(100+50)", which is 250. Without the brackets it would come to 350.
    if (const TEccentricity* pair = EccentricityOf(param->GetCode()); pair && params) {
        const std::string size = SectionSize(*FComponent, pair->FSize);
        // Without a section size the partner is left alone rather than given
        // the negated value.
        if (TCaCompParam* partner = params->FindParamByCode(pair->FPartner); partner && !size.empty())
            partner->SetParamExpr(size + "-(" + Typed + ")");
    }
    // The flag is cleared so that the component counts as out of date. Calculation follows the
    // partner's change, so one pass covers both values, and the view is refreshed last to show the
    // new results.
    FComponent->SetIsCalculated(false);
    FComponent->Calculate();
    FProvider.RefreshView();
    if (auto* project = dynamic_cast<TCaProject*>(FComponent->GetRoot()))
        project->NotifyObservers(FComponent);
}

} // namespace kvld
