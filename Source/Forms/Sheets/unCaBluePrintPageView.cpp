/*
 * Builds the flat row list that the sheet panels show and lets each row read and change the model
 * behind it. DataBind walks the sheet list found through the view's owner, adds a row for each
 * accepted sheet and, when the sheet is expanded, lets AddDefinitionRows group its shapes by
 * definition right below. The rows hold plain pointers to sheets, definitions and shapes and keep
 * no copy of their state, apart from the shape list gathered at binding. After the model gains or
 * loses objects the view must therefore be bound again.
 */
#include "Forms/Sheets/unCaBluePrintPageView.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <algorithm>
#include <memory>

KVLD_DEFINE_CLASS(unCaBluePrintPageView::TCaPageViewItem, TObject, nullptr, {})
KVLD_DEFINE_CLASS(unCaBluePrintPageView::TCaBluePrintPageViewItem, unCaBluePrintPageView::TCaPageViewItem, nullptr, {})
KVLD_DEFINE_CLASS(unCaBluePrintPageView::TCaComponentSetPageViewItem, unCaBluePrintPageView::TCaPageViewItem, nullptr,
                  {})
KVLD_DEFINE_CLASS(unCaBluePrintPageView::TCaBluePrintPageView, TBaseDataView, nullptr, {})

namespace unCaBluePrintPageView {

std::string TCaBluePrintPageViewItem::GetBluePrintID() const { return GetBluePrint()->GetID(); }
std::string TCaBluePrintPageViewItem::GetBluePrintName() const { return GetBluePrint()->GetName(); }
std::string TCaBluePrintPageViewItem::GetImageIDPath() const { return GetBluePrint()->GetFileIDPath(); }
bool TCaBluePrintPageViewItem::HasShape() const { return GetBluePrint()->HasShape(); }
bool TCaBluePrintPageViewItem::HasNote() const { return GetBluePrint()->HasNote(); }
TScaleMode TCaBluePrintPageViewItem::GetScaleMode() const
{
    // The mask keeps the two low bits, so the cast lands on a named value: 1 is horizontal, 2
    // vertical and 3 both.
    return static_cast<TScaleMode>(GetBluePrint()->GetScaleMode() & mdAll);
}

bool TCaBluePrintPageViewItem::GetSelected() const { return GetBluePrint()->GetSelected(); }

// The others are unselected first; the other way round, this sheet would lose its own selection
// again. Passing false therefore leaves nothing selected in the list. A sheet whose owner is not a
// sheet list changes only itself.
void TCaBluePrintPageViewItem::SetSelected(bool Value)
{
    if (auto* sheets = dynamic_cast<TCaBluePrintList*>(GetBluePrint()->GetOwner()))
        sheets->UnselectAll();
    GetBluePrint()->SetSelected(Value);
}

namespace {
TCaAxisNetListLink* AxisLinkOf(TCaBluePrint& Sheet)
{
    return dynamic_cast<TCaAxisNetListLink*>(Sheet.GetAxisNetListLink());
}
} // namespace

bool TCaBluePrintPageViewItem::HasAxisNetList() const
{
    TCaAxisNetListLink* link = AxisLinkOf(*GetBluePrint());
    return link && link->HasLinkedAxisNet();
}

// A sheet without a link reads as visible, although setting the visibility does nothing for it.
bool TCaBluePrintPageViewItem::GetAxisNetListVisible() const
{
    TCaAxisNetListLink* link = AxisLinkOf(*GetBluePrint());
    return !link || link->GetVisible();
}

void TCaBluePrintPageViewItem::SetAxisNetListVisible(bool Value)
{
    // The test also proves that the link is not null, so it can be dereferenced here.
    if (HasAxisNetList())
        AxisLinkOf(*GetBluePrint())->SetVisible(Value);
}
bool TCaBluePrintPageViewItem::GetExpanded() const { return GetBluePrint()->Expanded; }
void TCaBluePrintPageViewItem::SetExpanded(bool Value) { GetBluePrint()->Expanded = Value; }
bool TCaBluePrintPageViewItem::GetShowShape() const { return GetBluePrint()->ShowShape; }
void TCaBluePrintPageViewItem::SetShowShape(bool Value) { GetBluePrint()->ShowShape = Value; }
bool TCaBluePrintPageViewItem::GetShowLabel() const { return GetBluePrint()->ShowLabel; }
void TCaBluePrintPageViewItem::SetShowLabel(bool Value) { GetBluePrint()->ShowLabel = Value; }

// Only the first shape is asked, and its section shape is followed up through the owners until a
// sheet component turns up. The result is null when the row has no shapes, the shape has no
// section, or the chain ends first.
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

std::string TCaComponentSetPageViewItem::GetComponentID() const
{
    const TCaBluePrintComponent* component = GetComponent();
    return component ? component->GetID() : std::string();
}

// Five shapes of which two are not added give 3. The double is only the type the panel formats.
double TCaComponentSetPageViewItem::GetDigitizerValue() const
{
    return static_cast<double>(
        std::count_if(FShapes.begin(), FShapes.end(), [](const TCaDigitizerShape* S) { return S->GetIsAdded(); }));
}

bool TCaComponentSetPageViewItem::GetIsCombin() const
{
    const TCaTemplateComponent* current = FDefinition->GetCurrentTemplate();
    return current && current->GetChildCount() > 0;
}

std::string TCaComponentSetPageViewItem::GetDigitizerName() const { return FDefinition->GetName(); }
unsigned TCaComponentSetPageViewItem::GetDigitizerColor() const { return FDefinition->GetColor(); }
void TCaComponentSetPageViewItem::SetDigitizerColor(unsigned Value) { FDefinition->SetColor(Value); }

// A single hidden shape makes the whole row read as hidden. A row without shapes reads as visible,
// since all_of is true for an empty range.
bool TCaComponentSetPageViewItem::GetVisible() const
{
    return std::all_of(FShapes.begin(), FShapes.end(), [](const TCaDigitizerShape* S) { return S->GetVisible(); });
}

void TCaComponentSetPageViewItem::SetVisible(bool Value)
{
    for (TCaDigitizerShape* shape : FShapes)
        shape->SetVisible(Value);
}

void TCaComponentSetPageViewItem::RemoveShapesFromBluePrint()
{
    // The sheet's components left without shapes go too: nothing counts
    // what the sheet no longer shows.
    TCaBluePrint& sheet = *GetBluePrint();
    auto* sheets = dynamic_cast<TCaBluePrintList*>(sheet.GetOwner());
    // A sheet that is not in a project's list passes a null project.
    kvld::RemovePlacedShapes(sheets ? dynamic_cast<TCaProject*>(sheets->GetOwner()) : nullptr, sheet, FShapes);
    // Drops the pointers to the removed shapes. The row itself stays in the view until the next
    // binding, with a value of 0, no base shape and an empty component ID.
    FShapes.clear();
}

TCaBluePrintList* TCaBluePrintPageView::GetSheets() const
{
    // The const is cast away only to reach the owner object; nothing is changed through it here.
    return dynamic_cast<TCaBluePrintList*>(const_cast<TCaBluePrintPageView*>(this)->GetOwnerObject());
}

void TCaBluePrintPageView::SetFilter(TRowFilter Filter)
{
    // An empty filter must clear the hook. Wrapped in the lambda below, it would throw at the
    // first row it was asked about.
    if (!Filter) {
        OnFilterRow = nullptr;
        return;
    }
    // Adapts the base view's untyped hook to page view rows; for any other object Accept keeps the
    // value it came with.
    OnFilterRow = [Filter = std::move(Filter)](TObject* Object, bool& Accept) {
        if (const auto* item = dynamic_cast<const TCaPageViewItem*>(Object))
            Filter(*item, Accept);
    };
}

int TCaBluePrintPageView::GetViewName(std::string& Text)
{
    Text = "TCaBluePrintPageView";
    return 0;
}

TCaPageViewItem* TCaBluePrintPageView::GetRow(int Index) const
{
    // The downcast needs no check because this view puts only page view rows into the list.
    return Index >= 0 && Index < static_cast<int>(FRows.size())
               ? static_cast<TCaPageViewItem*>(FRows[static_cast<std::size_t>(Index)])
               : nullptr;
}

// Definition rows know the same sheet, so the row type is tested as well; otherwise one of them
// could be taken for the sheet's row. A null sheet gives -1.
int TCaBluePrintPageView::IndexOfSheet(const TCaBluePrint* Sheet) const
{
    for (int i = 0; Sheet && i < static_cast<int>(FRows.size()); ++i)
        if (dynamic_cast<const TCaBluePrintPageViewItem*>(GetRow(i)) && GetRow(i)->GetBluePrint() == Sheet)
            return i;
    return -1;
}

// Shapes are grouped first, then the rows are sorted, and only then filtered, so the filter sees
// each row with all its shapes. Shapes of definitions at list positions 5, 2 and 5 give two rows:
// position 2 with one shape, then position 5 with two.
void TCaBluePrintPageView::AddDefinitionRows(TCaBluePrint& Sheet)
{
    std::vector<std::unique_ptr<TCaComponentSetPageViewItem>> rows;
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        auto* definition = shape ? dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()) : nullptr;
        // Skips entries that are no digitizer shapes and shapes without a definition.
        if (!definition)
            continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& R) { return R->GetComponentSet() == definition; });
        // The insertion may move the vector's storage, so the iterator is taken from its result.
        if (row == rows.end())
            row = rows.insert(rows.end(), std::make_unique<TCaComponentSetPageViewItem>(Sheet, *definition));
        (*row)->AddShape(*shape);
    }
    // The rows follow the order of the project's definition list.
    const TCaBluePrintList* sheets = GetSheets();
    const auto* project = sheets ? dynamic_cast<const TCaProject*>(sheets->GetOwner()) : nullptr;
    const TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr;
    const auto position = [definitions](const TCaComponentSet* Definition) {
        // Without a definition list all positions are equal, and the stable sort keeps the order
        // in which the definitions first appear among the shapes.
        return definitions ? definitions->IndexOf(const_cast<TCaComponentSet*>(Definition)) : 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& A, const auto& B) {
        return position(A->GetComponentSet()) < position(B->GetComponentSet());
    });
    for (auto& row : rows)
        if (Accepts(row.get())) {
            // The pointer is released only after it is stored: if push_back throws, the unique_ptr
            // still frees the row. Refused rows are freed together with the local vector.
            FRows.push_back(row.get());
            row.release();
        }
}

int TCaBluePrintPageView::DataBind()
{
    // Frees the former rows before anything else, so a pointer from GetRow must not be kept across
    // a binding, not even a failing one.
    ClearRows();
    TCaBluePrintList* sheets = GetSheets();
    if (!sheets || !dynamic_cast<TCaProject*>(sheets->GetOwner()))
        return -1;
    try {
        for (int i = 0; i < sheets->GetCount(); ++i) {
            TCaBluePrint* sheet = sheets->EntryAt(i);
            if (!sheet)
                continue;
            auto row = std::make_unique<TCaBluePrintPageViewItem>(*sheet);
            // A refused sheet takes its definition rows with it, even when it is expanded.
            if (!Accepts(row.get()))
                continue;
            FRows.push_back(row.get());
            row.release();
            // Must follow the sheet's own row, since the definition rows are appended at the end
            // of the list and belong under it.
            if (sheet->Expanded)
                AddDefinitionRows(*sheet);
        }
    } catch (const std::exception&) {
        // A half-built list is not kept: -1 comes with no rows.
        ClearRows();
        return -1;
    }
    return 0;
}

} // namespace unCaBluePrintPageView
