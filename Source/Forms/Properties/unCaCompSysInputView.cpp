#include "Forms/Properties/unCaCompSysInputView.h"

#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "Platform/Core/kvldProps.h"

KVLD_DEFINE_CLASS(TCaCompSysInputView, TBaseDataView, nullptr, {})

namespace unCaCompSysInputView {

namespace {
const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TCaBasePageViewItem::GetParamExpr, &TCaBasePageViewItem::PropSetParamExpr>("ParamExpr"),
};
} // namespace

KVLD_DEFINE_CLASS(TCaBasePageViewItem, TCaDefaultBaseItemList, nullptr, kRowProps)

std::string TCaBasePageViewItem::GetParamExpr() const
{
    if (!FRead) {
        if (auto* param = dynamic_cast<TCaCompSysInputParam*>(FDataObject))
            FParamExpr = param->GetParamExpr();
        else if (auto* list = dynamic_cast<TCaTemplateParamList*>(FDataObject))
            FParamExpr = list->GetParamExpr();
        FRead = true;
    }
    return FParamExpr;
}

void TCaBasePageViewItem::SetParamExpr(std::string_view Value)
{
    FParamExpr = Value;
    FRead = true;
    if (auto* param = dynamic_cast<TCaCompSysInputParam*>(FDataObject))
        param->SetParamExpr(Value);
    else if (auto* list = dynamic_cast<TCaTemplateParamList*>(FDataObject))
        list->SetParamExpr(Value);
}

} // namespace unCaCompSysInputView

using unCaCompSysInputView::TCaBasePageViewItem;

TCaCompSysInputView::~TCaCompSysInputView() { ClearRows(); }

void TCaCompSysInputView::ReleaseRow(TObject* Object) { delete Object; }

void TCaCompSysInputView::AddList(TCaTemplateParamList& List, int Level)
{
    auto name = kvld::MakeObject<TCaBasePageViewItem>();
    name->SetCode("构件名称");
    name->SetLevel(Level);
    name->SetDataObject(&List);
    FRows.push_back(name.release());
    for (const auto& param : List.GetInputParams()) {
        if (!Accepts(param.get()))
            continue;
        if (param->GetParamCode() == "放坡方式" && !List.GetHasSlope())
            continue;
        auto row = kvld::MakeObject<TCaBasePageViewItem>();
        const std::string units = param->GetUnits();
        row->SetCode(units.empty() ? param->GetParamCode() : param->GetParamCode() + "(" + units + ")");
        row->SetLevel(Level + 1);
        row->SetDataObject(param.get());
        FRows.push_back(row.release());
    }
    for (int i = 0; i < List.GetCount(); ++i)
        if (TCaTemplateParamList* sub = List.GetSubList(i))
            AddList(*sub, Level + 1);
}

int TCaCompSysInputView::DataBind()
{
    ClearRows();
    if (auto* root = dynamic_cast<TCaTemplateParamList*>(GetOwnerObject()))
        AddList(*root, 0);
    return 0;
}
