#include "Forms/Sheets/unCaBluePrintPageView.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <algorithm>

std::string TCaBluePrintPageViewItem::GetBluePrintID() const { return GetBluePrint()->GetID(); }
std::string TCaBluePrintPageViewItem::GetBluePrintName() const { return GetBluePrint()->GetName(); }
std::string TCaBluePrintPageViewItem::GetImageIDPath() const { return GetBluePrint()->GetFileIDPath(); }
bool TCaBluePrintPageViewItem::HasShape() const { return GetBluePrint()->HasShape(); }
bool TCaBluePrintPageViewItem::HasNote() const { return GetBluePrint()->HasNote(); }
int TCaBluePrintPageViewItem::GetScaleMode() const { return GetBluePrint()->GetScaleMode(); }
bool TCaBluePrintPageViewItem::GetExpanded() const { return GetBluePrint()->Expanded; }
void TCaBluePrintPageViewItem::SetExpanded(bool Value) { GetBluePrint()->Expanded = Value; }
bool TCaBluePrintPageViewItem::GetShowShape() const { return GetBluePrint()->ShowShape; }
void TCaBluePrintPageViewItem::SetShowShape(bool Value) { GetBluePrint()->ShowShape = Value; }
bool TCaBluePrintPageViewItem::GetShowLabel() const { return GetBluePrint()->ShowLabel; }
void TCaBluePrintPageViewItem::SetShowLabel(bool Value) { GetBluePrint()->ShowLabel = Value; }

TCaBluePrintComponent* TCaComponentSetPageViewItem::GetComponent() const
{
    TCaDigitizerShape* shape = GetBaseShape();
    TObject* section = shape ? shape->GetSectionShapeObject() : nullptr;
    // Section shape, its list, then the sheet component owning the list.
    for (auto* item = dynamic_cast<TCaBaseItem*>(section); item; item = dynamic_cast<TCaBaseItem*>(item->GetOwner()))
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(item))
            return component;
    return nullptr;
}

std::string TCaComponentSetPageViewItem::GetDigitizerName() const { return FDefinition->GetName(); }
unsigned TCaComponentSetPageViewItem::GetDigitizerColor() const { return FDefinition->GetColor(); }
void TCaComponentSetPageViewItem::SetDigitizerColor(unsigned Value) { FDefinition->SetColor(Value); }

bool TCaComponentSetPageViewItem::GetVisible() const
{
    return std::all_of(FShapes.begin(), FShapes.end(), [](const TCaDigitizerShape* S) { return S->GetVisible(); });
}

void TCaComponentSetPageViewItem::SetVisible(bool Value)
{
    for (TCaDigitizerShape* shape : FShapes)
        shape->SetVisible(Value);
}

void TCaComponentSetPageViewItem::DeleteShapes()
{
    for (TCaDigitizerShape* shape : FShapes)
        GetBluePrint()->RemoveShape(shape);
    FShapes.clear();
}

TCaPageViewItem* TCaBluePrintPageView::GetRow(int Index) const
{
    return Index >= 0 && Index < GetRowCount() ? FRows[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TCaBluePrintPageView::IndexOfSheet(const TCaBluePrint* Sheet) const
{
    for (int i = 0; Sheet && i < GetRowCount(); ++i)
        if (dynamic_cast<const TCaBluePrintPageViewItem*>(GetRow(i)) && GetRow(i)->GetBluePrint() == Sheet)
            return i;
    return -1;
}

bool TCaBluePrintPageView::Accepts(const TCaPageViewItem& Item) const
{
    bool accept = true;
    if (FFilter)
        FFilter(Item, accept);
    return accept;
}

void TCaBluePrintPageView::AddDefinitionRows(TCaBluePrint& Sheet)
{
    std::vector<std::unique_ptr<TCaComponentSetPageViewItem>> rows;
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        auto* definition = shape ? dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()) : nullptr;
        if (!definition)
            continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& R) { return R->GetComponentSet() == definition; });
        if (row == rows.end())
            row = rows.insert(rows.end(), std::make_unique<TCaComponentSetPageViewItem>(Sheet, *definition));
        (*row)->AddShape(*shape);
    }
    for (auto& row : rows)
        if (Accepts(*row))
            FRows.push_back(std::move(row));
}

void TCaBluePrintPageView::Bind()
{
    FRows.clear();
    for (int i = 0; FSheets && i < FSheets->GetCount(); ++i) {
        TCaBluePrint* sheet = FSheets->EntryAt(i);
        if (!sheet)
            continue;
        auto row = std::make_unique<TCaBluePrintPageViewItem>(*sheet);
        if (!Accepts(*row))
            continue;
        FRows.push_back(std::move(row));
        if (sheet->Expanded)
            AddDefinitionRows(*sheet);
    }
}
