/*
 * Keeps the rows, the chosen row and the title mode of the shape panel for one tree item. Refresh
 * rebuilds all three and leaves no row chosen, so a selection call has to follow it. The rows are
 * borrowed pointers to shapes of the store, and the other methods read them by index.
 */
#include "Forms/ComponentSet/kvldSelCompSetShapes.h"

#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/ComponentSet/kvldSelCompSetTree.h"

namespace kvld {

namespace {

// Compared with the digitizer type cast to int, so it has to stay in step with that enumeration.
constexpr int kAreaDigitizer = 4;

bool HasAreaComponent(TCaSysComponentSet& Set)
{
    for (int i = 0; i < Set.GetCount(); ++i)
        if (TCaSysComponent* component = Set.GetComponent(i);
            component && static_cast<int>(component->GetDigitizerType()) == kAreaDigitizer)
            return true;
    return false;
}

} // namespace

TSelCompSetShapes::TSelCompSetShapes(TCaParameterizeShapeStore* Store) : FStore(Store) {}

// Looked up at each call, so the global store is not touched until shapes are needed.
TCaParameterizeShapeStore& TSelCompSetShapes::Store() const { return FStore ? *FStore : GetParameterizeShapeStore(); }

// The state is cleared before the early return, so an item without a category leaves an empty
// panel instead of the previous item's rows.
void TSelCompSetShapes::Refresh(const fmSelCompSetView::TTreeViewItem* Item)
{
    FRows.clear();
    FSelected = -1;
    FPictures = false;
    if (!Item || Item->Category.empty())
        return;
    if (TCaBaseParameterizeShapeList* list = Store().CollectShapes(Item->Category, Item->SubClass))
        for (int i = 0; i < list->Count(); ++i)
            if (TCaListParameterizeShape* shape = list->Items(i)) {
                FRows.push_back(shape);
                // One shape that is not section-only is enough to switch the titles for the whole
                // list.
                FPictures = FPictures || !shape->IsSectionOnly();
            }
    // Only set items carry a Set, so category items get no placeholder. It is added last and has
    // no say in FPictures.
    if (Item->Set && HasAreaComponent(*Item->Set))
        if (TCaListParameterizeShape* placeholder = Store().EmptyShape())
            FRows.push_back(placeholder);
}

// Starts from the first row and moves only on an exact name match; with equal names the first one
// wins. An empty name keeps row 0.
int TSelCompSetShapes::SelectByName(std::string_view Name)
{
    FSelected = FRows.empty() ? -1 : 0;
    for (std::size_t i = 0; i < FRows.size(); ++i)
        if (!Name.empty() && FRows[i]->GetName() == Name) {
            FSelected = static_cast<int>(i);
            break;
        }
    return FSelected;
}

// A row outside the list clears the selection, which lets SelectedShape index FRows without a
// check of the upper bound.
void TSelCompSetShapes::Select(int Row) { FSelected = Row >= 0 && Row < static_cast<int>(FRows.size()) ? Row : -1; }

TCaListParameterizeShape* TSelCompSetShapes::SelectedShape() const
{
    return FSelected >= 0 ? FRows[static_cast<std::size_t>(FSelected)] : nullptr;
}

bool TSelCompSetShapes::IsDeleteEnabled() const
{
    // Without a selected row the shape is null and deleting stays closed.
    const TCaListParameterizeShape* shape = SelectedShape();
    return shape && shape->GetShapeType() == pstCustom;
}

std::string TSelCompSetShapes::ListTitle() const
{
    return FPictures ? "     参数图类型列表" : "     断面类型列表";
}

std::string TSelCompSetShapes::SketchTitle() const { return FPictures ? "     参数示意图" : "     断面示意图"; }

// A row out of range or an unknown field gives an empty text. Row 0 has the "Index" text "1".
std::string TSelCompSetShapes::Text(int Row, std::string_view Field) const
{
    if (Row < 0 || Row >= static_cast<int>(FRows.size()))
        return {};
    const TCaListParameterizeShape& shape = *FRows[static_cast<std::size_t>(Row)];
    if (Field == "Index")
        return std::to_string(Row + 1);
    if (Field == "Name")
        return shape.GetName();
    if (Field == "TypeName")
        return shape.GetTypeName();
    return {};
}

} // namespace kvld
