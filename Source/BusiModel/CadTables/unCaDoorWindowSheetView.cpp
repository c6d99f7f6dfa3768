/*
 * Turns the owner's definition list into schedule rows. DataBind filters the definitions and has
 * each row copy its values, so a later change of a definition shows only after another Fill. Each
 * row is held twice, as a plain pointer in FRows and by its owner in FItems, and both have to be
 * kept in step. Lookups go from row number to row object to definition.
 */
#include "BusiModel/CadTables/unCaDoorWindowSheetView.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <exception>

namespace {

using TItem = TCaDoorWindowSheetViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetCompSubClass>("CompSubClass"),
    kvld::Prop<&TItem::GetCompCategory>("CompCategory"),
    kvld::Prop<&TItem::GetNumber>("Number"),
    kvld::Prop<&TItem::GetNotes, &TItem::SetNotes>("Notes"),
    kvld::Prop<&TItem::GetParamShapeName>("ParamShapeName"),
    kvld::Prop<&TItem::GetWidth, &TItem::SetWidth>("Width"),
    kvld::Prop<&TItem::GetHeight, &TItem::SetHeight>("Height"),
};

constexpr const char* kSubClasses[] = {"门", "窗", "飘窗", "连窗门"};

} // namespace

KVLD_DEFINE_CLASS(TCaDoorWindowSheetViewItem, TCaBaseItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaDoorWindowSheetView, TBaseDataView, kvld::NewOnHeap<TCaDoorWindowSheetView>, {})

bool kvld::IsDoorWindowSheetDefinition(const TCaComponentSet& Definition)
{
    if (!SameText(Definition.GetCompCategory(), "门窗洞口"))
        return false;
    const std::string subClass = Definition.GetCompSubClass();
    return std::any_of(std::begin(kSubClasses), std::end(kSubClasses),
                       [&](const char* Name) { return SameText(subClass, Name); });
}

// Two placed instances with floor numbers 1 and 3 count as 4. Instances that are not a
// TCaBaseComponent add nothing.
int kvld::PlacedDoorWindowCount(TCaComponentSet& Definition)
{
    int count = 0;
    for (int i = 0; i < Definition.GetInstanceCount(); ++i)
        if (auto* placed = dynamic_cast<TCaBaseComponent*>(Definition.GetInstance(i)))
            count += placed->GetFloorNum();
    return count;
}

void TCaDoorWindowSheetViewItem::Fill(TCaComponentSet* Definition)
{
    FDefinition = Definition;
    // Emptied first because the code below can return early: a refilled row whose new definition
    // has no list shape must not keep the former shape name and size.
    FParamShapeName.clear();
    FWidth = FHeight = 0;
    if (!Definition) {
        SetName("");
        FCompSubClass.clear();
        FCompCategory.clear();
        FNotes.clear();
        FNumber = 0;
        return;
    }
    SetName(Definition->GetName());
    FCompSubClass = Definition->GetCompSubClass();
    FCompCategory = Definition->GetCompCategory();
    FNotes = Definition->GetNotes();
    FNumber = kvld::PlacedDoorWindowCount(*Definition);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition->GetParameterizeShape());
    if (!shape)
        return;
    FParamShapeName = shape->GetName();
    // Width is the parameter coded "b" and height the one coded "h"; a shape without a parameter
    // list keeps its name and shows 0 for both.
    if (const TCaParameterizeShapeParamList* params = shape->GetShapeParamList()) {
        FWidth = params->GetParamFloatByCode("b");
        FHeight = params->GetParamFloatByCode("h");
    }
}

// Called here because FItems still exists and ReleaseRow still resolves to this class; in the base
// destructor neither would hold.
TCaDoorWindowSheetView::~TCaDoorWindowSheetView() { ClearRows(); }

void TCaDoorWindowSheetView::ReleaseRow(TObject* Object)
{
    // Finds the owner by address and frees the row with it; an object that is not in FItems
    // changes nothing.
    std::erase_if(FItems, [Object](const auto& Item) { return Item.get() == Object; });
}

int TCaDoorWindowSheetView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

int TCaDoorWindowSheetView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaDoorWindowSheetView::DataBind()
{
    // FRows is dropped before the owners, so it does not keep pointers to freed rows. This also
    // runs when the owner turns out to have no list, which leaves the view empty.
    ClearRows();
    FItems.clear();
    auto* list = Supports<IList>(GetOwnerObject());
    if (!list)
        return -1;
    try {
        for (int i = 0; i < list->GetCount(); ++i) {
            auto* definition = dynamic_cast<TCaComponentSet*>(list->GetItem(i));
            if (!definition || !Accepts(definition) || !kvld::IsDoorWindowSheetDefinition(*definition))
                continue;
            auto item = kvld::MakeObject<TCaDoorWindowSheetViewItem>();
            item->Fill(definition);
            // The plain pointer has to be taken before the move, which leaves item null.
            FRows.push_back(item.get());
            FItems.push_back(std::move(item));
        }
    } catch (const std::exception&) {
        // Rows made before the failure are dropped too, so a failed bind does not show part of the
        // list.
        ClearRows();
        return -1;
    }
    return 0;
}

TCaDoorWindowSheetViewItem* TCaDoorWindowSheetView::RowItem(int Row)
{
    return dynamic_cast<TCaDoorWindowSheetViewItem*>(GetRowObject(Row));
}

TCaComponentSet* TCaDoorWindowSheetView::GetDefinitionAt(int Row)
{
    TCaDoorWindowSheetViewItem* item = RowItem(Row);
    return item ? item->GetDataObject() : nullptr;
}

int TCaDoorWindowSheetView::RowOfDefinition(const TCaComponentSet* Definition)
{
    // A null definition ends the loop at once and gives -1; a definition listed twice gives its
    // first row.
    for (int r = 0; Definition && r < GetRowCount(); ++r)
        if (GetDefinitionAt(r) == Definition)
            return r;
    return -1;
}
