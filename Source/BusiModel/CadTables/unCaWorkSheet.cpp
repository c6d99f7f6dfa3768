/*
 * Models an editable grid in which a cell is found by the property name of its column, not by its
 * position, so columns can move without breaking lookups. A row offers its cells as extra
 * properties beside its declared ones. Row 0 holds the captions and the column selection, and it
 * tells what a column means. The column list and the rows do not update each other, so a column
 * change has to be made in both.
 */
#include "BusiModel/CadTables/unCaWorkSheet.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>

namespace {

const kvld::TPropInfo kColProps[] = {
    kvld::Prop<&TCaWorkCol::GetFieldName, &TCaWorkCol::SetFieldName>("FieldName"),
    kvld::Prop<&TCaWorkCol::GetPropName, &TCaWorkCol::SetPropName>("PropName"),
};
const kvld::TPropInfo kCellProps[] = {
    kvld::Prop<&TCaWorkCell::GetText, &TCaWorkCell::SetText>("Text"),
    kvld::Prop<&TCaWorkCell::GetInvalid, &TCaWorkCell::SetInvalid>("Invalid"),
};
const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TCaWorkRow::GetAllSelected, &TCaWorkRow::SetAllSelected>("AllSelected"),
    kvld::Prop<&TCaWorkRow::GetIsRelation, &TCaWorkRow::SetIsRelation>("IsRelation"),
    kvld::Prop<&TCaWorkRow::GetSubClass, &TCaWorkRow::SetSubClass>("SubClass"),
    kvld::Prop<&TCaWorkRow::GetCompSetObj, &TCaWorkRow::SetCompSetObj>("CompSetObj"),
    kvld::Prop<&TCaWorkRow::GetNewCompSet>("NewCompSet"),
};

// The definition a row fills while the table is confirmed: a scratch object,
// kept out of the undo pages also while a command's transaction is open.
std::unique_ptr<TCaComponentSet> ScratchDefinition()
{
    // The scope must be a named local: it then lasts until the returned object has been made.
    const kvld::TUndoSuspendScope suspended;
    return kvld::MakeObject<TCaComponentSet>();
}

bool Listed(const std::vector<std::string>& Names, std::string_view Name)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

} // namespace

KVLD_DEFINE_CLASS(TCaWorkCol, TCaBaseItem, kvld::NewModelObject<TCaWorkCol>, kColProps)
KVLD_DEFINE_CLASS(TCaWorkCell, TCaBaseItem, kvld::NewModelObject<TCaWorkCell>, kCellProps)
KVLD_DEFINE_CLASS(TCaWorkCellList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaWorkCellList>, {})
KVLD_DEFINE_CLASS(TCaWorkRow, TCaBaseItem, kvld::NewModelObject<TCaWorkRow>, kRowProps)
KVLD_DEFINE_CLASS(TCaWorkColList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaWorkColList>, {})
KVLD_DEFINE_CLASS(TCaWorkRowList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaWorkRowList>, {})

std::string TCaWorkCell::GetPropName() const { return FCol ? FCol->GetPropName() : std::string(); }

TCaWorkCell* TCaWorkCellList::CellAt(int Index) const { return dynamic_cast<TCaWorkCell*>(GetItem(Index)); }

std::string TCaWorkCellList::GetCellText(int Index) const
{
    const TCaWorkCell* cell = CellAt(Index);
    return cell ? cell->GetText() : std::string();
}

void TCaWorkCellList::SetCellText(int Index, std::string_view Text)
{
    if (TCaWorkCell* cell = CellAt(Index))
        cell->SetText(Text);
}

// The match is exact, and the first cell wins. Cells without a column are skipped, so an empty
// name does not find them although their GetPropName is empty.
int TCaWorkCellList::IndexOfPropName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaWorkCell* cell = CellAt(i); cell && cell->GetCol() && cell->GetCol()->GetPropName() == Name)
            return i;
    return -1;
}

// Compares the whole text exactly and gives the first match; an empty text finds the first empty
// cell.
int TCaWorkCellList::IndexOfText(std::string_view Text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaWorkCell* cell = CellAt(i); cell && cell->TextView() == Text)
            return i;
    return -1;
}

TCaWorkCell* TCaWorkCellList::AddCell(int Index)
{
    auto* cell = kvld::NewObject<TCaWorkCell>();
    cell->SetOwner(this);
    // With 3 cells, index 1 inserts before the second, while 3 and -1 both append. The new cell
    // gets no column here, and name lookups pass over it until it has one.
    if (Index < 0 || Index >= GetCount())
        Add(cell);
    else
        Insert(Index, cell);
    return cell;
}

TCaWorkRow::TCaWorkRow()
    : FNewCompSet(ScratchDefinition()), FCells(kvld::MakeObject<TCaWorkCellList>())
{
}

TCaWorkRow::~TCaWorkRow() = default;

// Answers 1 and leaves Value alone when no column has this name.
int TCaWorkRow::ReadCell(std::string_view Name, kvld::TVariant& Value) const
{
    const TCaWorkCell* cell = FindCell(Name);
    if (!cell)
        return 1;
    Value = kvld::TVariant(cell->GetText());
    return 0;
}

int TCaWorkRow::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    // Declared properties go first, so a column that happens to be called "SubClass" cannot hide
    // the row's own property. "Index" is named apart so that it also reaches the base and not the
    // cells.
    if (ClassInfo().FindProp(Name) || Name == "Index")
        return TCaBaseItem::GetProp(Name, Value);
    return ReadCell(Name, Value);
}

int TCaWorkRow::ReadProp(std::string_view Name, kvld::TVariant& Value)
{
    if (ClassInfo().FindProp(Name))
        return TCaBaseItem::ReadProp(Name, Value);
    return ReadCell(Name, Value);
}

int TCaWorkRow::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    if (ClassInfo().FindProp(Name))
        return TCaBaseItem::SetProp(Name, Value);
    TCaWorkCell* cell = FindCell(Name);
    if (!cell)
        return 1;
    // Whatever type the value has, the cell keeps it as text.
    cell->SetText(Value.AsString());
    return 0;
}

TCaWorkCell* TCaWorkRow::FindCell(std::string_view PropName) const
{
    // A failed search passes -1 on to CellAt; this relies on GetItem having no item for -1, which
    // then comes back as null.
    return FCells->CellAt(FCells->IndexOfPropName(PropName));
}

std::string TCaWorkRow::GetCellText(std::string_view PropName) const
{
    const TCaWorkCell* cell = FindCell(PropName);
    // A missing cell and an empty one look the same here; FindCell tells them apart.
    return cell ? cell->GetText() : std::string();
}

TCaWorkCell* TCaWorkRow::FindCellByText(std::string_view Text) const
{
    return FCells->CellAt(FCells->IndexOfText(Text));
}

// On the caption row this turns a caption into the property name by which the other rows find
// their cell.
std::string TCaWorkRow::GetPropNameOfText(std::string_view Text) const
{
    const TCaWorkCell* cell = FindCellByText(Text);
    return cell ? cell->GetPropName() : std::string();
}

// Signals a missing cell with -1, where SetProp uses 1.
int TCaWorkRow::SelectCell(std::string_view PropName, bool Selected)
{
    TCaWorkCell* cell = FindCell(PropName);
    if (!cell)
        return -1;
    cell->SetSelected(Selected);
    return 0;
}

bool TCaWorkRow::IsCellSelected(std::string_view PropName) const
{
    const TCaWorkCell* cell = FindCell(PropName);
    return cell && cell->GetSelected();
}

void TCaWorkRow::ClearCellSelection()
{
    // Goes by position, so cells without a column, which SelectCell cannot reach, are cleared as
    // well.
    for (int i = 0; i < FCells->GetCount(); ++i)
        FCells->CellAt(i)->SetSelected(false);
}

void TCaWorkRow::GetSelectedPropNames(std::vector<std::string>* List) const
{
    if (!List)
        return;
    // Former contents are dropped even when nothing is selected. A selected cell without a column
    // adds an empty name.
    List->clear();
    for (int i = 0; i < FCells->GetCount(); ++i)
        if (const TCaWorkCell* cell = FCells->CellAt(i); cell->GetSelected())
            List->push_back(cell->GetPropName());
}

void TCaWorkRow::RemoveCells(const std::vector<std::string>& PropNames)
{
    // Runs from the end because Delete shifts the later cells down: going forward, deleting cell 1
    // would move cell 2 into its place and the loop would step over it. Cells without a column
    // stay.
    for (int i = FCells->GetCount() - 1; i >= 0; --i)
        if (const TCaWorkCell* cell = FCells->CellAt(i); cell->GetCol() && Listed(PropNames, cell->GetPropName()))
            FCells->Delete(i);
}

// A row without cells counts as empty; a cell holding just a space does not.
bool TCaWorkRow::IsEmpty() const
{
    for (int i = 0; i < FCells->GetCount(); ++i)
        if (!FCells->CellAt(i)->TextView().empty())
            return false;
    return true;
}

TCaWorkCol* TCaWorkColList::ColAt(int Index) const { return dynamic_cast<TCaWorkCol*>(GetItem(Index)); }

TCaWorkCol* TCaWorkColList::NewColumn()
{
    // The counter moves on with each column and CreateColumns does not set it back: from 4, three
    // new columns are Prop4 to Prop6 and the next is Prop7.
    return NewNamedColumn("Prop" + std::to_string(FNextNumber++));
}

// Field name and property name start out equal. The column knows its owner but is not in the list
// yet; the caller has to add it.
TCaWorkCol* TCaWorkColList::NewNamedColumn(std::string_view Name)
{
    auto* col = kvld::NewObject<TCaWorkCol>();
    col->SetOwner(this);
    col->SetFieldName(Name);
    col->SetPropName(Name);
    return col;
}

void TCaWorkColList::CreateColumns(int N)
{
    Clear();
    for (int i = 0; i < N; ++i)
        Add(NewColumn());
}

TCaWorkCol* TCaWorkColList::InsertColumn(int Index) { return Place(Index, NewColumn()); }

TCaWorkCol* TCaWorkColList::InsertNamedColumn(int Index, std::string_view Name)
{
    return Place(Index, NewNamedColumn(Name));
}

TCaWorkCol* TCaWorkColList::Place(int Index, TCaWorkCol* Col)
{
    // Uses the same range rule as AddCell, so with equal counts one index puts a column and its
    // cells at the same place.
    if (Index >= 0 && Index < GetCount())
        Insert(Index, Col);
    else
        Add(Col);
    return Col;
}

void TCaWorkColList::RemoveColumns(const std::vector<std::string>& FieldNames)
{
    // Matches the field name, whereas rows remove cells by property name; the two agree only while
    // neither has been changed on its own. Runs backwards because of the shifting indexes.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (Listed(FieldNames, ColAt(i)->GetFieldName()))
            Delete(i);
}

int TCaWorkColList::IndexOfFieldName(std::string_view FieldName) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (ColAt(i)->GetFieldName() == FieldName)
            return i;
    return -1;
}

TCaWorkRow* TCaWorkRowList::RowAt(int Index) const { return dynamic_cast<TCaWorkRow*>(GetItem(Index)); }

// True as soon as one of the named columns has this caption in row 0, ignoring ASCII case. Without
// names or without a first row the answer is false.
bool TCaWorkRowList::HasCaptionIn(const std::vector<std::string>* PropNames, std::string_view Caption) const
{
    const TCaWorkRow* captions = RowAt(0);
    if (!PropNames || !captions)
        return false;
    return std::any_of(PropNames->begin(), PropNames->end(), [&](const std::string& name) {
        const TCaWorkCell* cell = captions->FindCell(name);
        return cell && kvld::SameText(cell->TextView(), Caption);
    });
}

bool TCaWorkRowList::HasNameColumn(const std::vector<std::string>* PropNames) const
{
    return HasCaptionIn(PropNames, "构件名称");
}

bool TCaWorkRowList::HasModelColumn(const std::vector<std::string>* PropNames) const
{
    return HasCaptionIn(PropNames, "规格型号");
}

void TCaWorkRowList::RemoveColumns(const std::vector<std::string>& PropNames)
{
    // Both questions must be asked before the loop: its first pass takes the cells out of the
    // caption row, and the captions could no longer be found.
    const bool name = HasNameColumn(&PropNames);
    const bool model = HasModelColumn(&PropNames);
    for (int i = 0; i < GetCount(); ++i) {
        TCaWorkRow* row = RowAt(i);
        row->RemoveCells(PropNames);
        // The row's definition holds its name and model apart from the cells, so removing the
        // cells alone would leave the old values there.
        if (name)
            row->GetNewCompSet()->SetName("");
        if (model)
            row->GetNewCompSet()->SetCompModel("");
    }
}

int TCaWorkRowList::GetSelectedColumns(std::vector<std::string>* List) const
{
    // The caption row's cells alone decide which columns are selected. On -1 the list keeps its
    // contents; 0 with an empty list means that nothing is selected.
    const TCaWorkRow* captions = RowAt(0);
    if (!List || !captions)
        return -1;
    captions->GetSelectedPropNames(List);
    return 0;
}
