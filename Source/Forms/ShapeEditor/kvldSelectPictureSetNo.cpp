/*
 * Asks the store for the sets that match four remembered texts and keeps them as list items, with
 * a selected index and a shown set beside them. Both a new filter and a changed search text query
 * the store again, drop the old selection and then click the first item, so the list and the
 * selection are always rebuilt together.
 */
#include "Forms/ShapeEditor/kvldSelectPictureSetNo.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

void TSelectPictureSetNo::SetFilter(std::string_view Category, std::string_view SubClass,
                                    std::string_view ParamPictureName, std::string_view PictureStore)
{
    FCategory = Category;
    FSubClass = SubClass;
    FParamPictureName = ParamPictureName;
    FPictureStore = PictureStore;
    TStringList sets;
    FStore.GetPictureSets(FCategory, FSubClass, FParamPictureName, FPictureStore, sets);
    FItems.clear();
    for (int i = 0; i < sets.GetCount(); ++i)
        FItems.push_back({sets.Get(i), static_cast<TCaPictureSet*>(sets.GetObject(i))});
    // Reset first because the click ignores an index outside the list: when no set is found, the
    // index stays -1 and no set from the former list remains shown.
    FItemIndex = -1;
    FShownSet = nullptr;
    lstPictureSetNoClick(0);
}

void TSelectPictureSetNo::edtSearchChange(std::string_view Text) { Fill(TrimText(Text)); }

void TSelectPictureSetNo::Fill(std::string_view Filter)
{
    TStringList sets;
    FStore.GetPictureSets(FCategory, FSubClass, FParamPictureName, FPictureStore, sets);
    const std::string filter = UpperCase(Filter);
    FItems.clear();
    for (int i = 0; i < sets.GetCount(); ++i) {
        auto* set = static_cast<TCaPictureSet*>(sets.GetObject(i));
        const std::string number(TrimText(set->GetPictureSetNo()));
        // An empty filter is found in every number, so clearing the search brings all sets back;
        // "g1" becomes "G1" and finds "05g12".
        if (UpperCase(number).find(filter) != std::string::npos)
            FItems.push_back({number, set});
    }
    FItemIndex = -1;
    FShownSet = nullptr;
    lstPictureSetNoClick(0);
}

void TSelectPictureSetNo::lstPictureSetNoClick(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(FItems.size()))
        return;
    FItemIndex = Index;
    FShownSet = FItems[Index].Set;
}

TCaPictureSet* TSelectPictureSetNo::GetSelectedSet() const
{
    return FItemIndex >= 0 && FItemIndex < static_cast<int>(FItems.size()) ? FItems[FItemIndex].Set : nullptr;
}

} // namespace kvld
