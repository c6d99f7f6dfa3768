#pragma once
// What the picture-set number dialog ("选择图集编号") decides without its
// widgets: the entry numbers of the sets of one category, sub-class, picture
// and catalogue, narrowed by the search text, and the set whose prescribed
// values the grid shows.
#include <string>
#include <string_view>
#include <vector>

class TCaPictureSet;
class TCaPictureSetStore;

namespace kvld {

class TSelectPictureSetNo {
public:
    struct TItem {
        std::string Text;
        TCaPictureSet* Set = nullptr;
    };

    // The store asked (not owned).
    explicit TSelectPictureSetNo(const TCaPictureSetStore& Store) : FStore(Store) {}

    // The sets of the four texts, the first selected and shown.
    void SetFilter(std::string_view Category, std::string_view SubClass, std::string_view ParamPictureName,
                   std::string_view PictureStore);
    // The sets whose trimmed number contains the trimmed text (any case),
    // shown by their trimmed numbers; the first selected and shown.
    void edtSearchChange(std::string_view Text);
    // A click on a valid item shows its set.
    void lstPictureSetNoClick(int Index);
    // A double click on a valid item closes the dialog with OK.
    bool lstPictureSetNoDblClick(int Index) const { return Index >= 0 && Index < static_cast<int>(FItems.size()); }

    const std::vector<TItem>& GetItems() const { return FItems; }
    int GetItemIndex() const { return FItemIndex; }
    // The set of the selected item, nullptr when none is selected.
    TCaPictureSet* GetSelectedSet() const;
    // The set whose values the grid lists; nullptr empties it.
    TCaPictureSet* GetShownSet() const { return FShownSet; }

private:
    void Fill(std::string_view Filter);

    const TCaPictureSetStore& FStore;
    std::string FCategory;
    std::string FSubClass;
    std::string FParamPictureName;
    std::string FPictureStore;
    std::vector<TItem> FItems;
    int FItemIndex = -1;
    TCaPictureSet* FShownSet = nullptr;
};

} // namespace kvld
