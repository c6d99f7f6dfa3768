#pragma once
// The lintel heights of the project: for an opening up to a width (m), the
// lintel above it has a height (m). Rows are texts as typed.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaLintelHeightCalcSettingItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaLintelHeightCalcSettingItem, TCaPersistentBaseItem)

public:
    TCaLintelHeightCalcSettingItem() = default;

    std::string GetWinDoorWidth() const { return FWinDoorWidth.str(); }
    void SetWinDoorWidth(std::string_view Value) { FWinDoorWidth = Value; }
    std::string GetGLHeight() const { return FGLHeight.str(); }
    void SetGLHeight(std::string_view Value) { FGLHeight = Value; }

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "HCS"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads WDW and GLH ("0" when missing); any element inside
    // a row stops the reading (-1).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    kvld::PageString FWinDoorWidth;
    kvld::PageString FGLHeight;
};

// Lives outside the undo pages, like the floor lists; keeps the ID read from
// the file (setting its owner takes no new ID).
class TLintelHeightCalcSettingList : public TCaBaseItemList {
    KVLD_CLASS(TLintelHeightCalcSettingList, TCaBaseItemList)
    KVLD_NEED_UNDO_REDO(false)

public:
    TLintelHeightCalcSettingList() = default;

    TCaLintelHeightCalcSettingItem* RowAt(int Index) const;
    // A new row owned by the list, appended.
    TCaLintelHeightCalcSettingItem* AddRow(std::string_view Width, std::string_view Height);
    // Ascending by width, by exchanging rows; the comparisons for one position
    // stop at the first width that is no number.
    void SortByWidth();
    // Whether a row's width is the text (ASCII case ignored).
    bool HasWidth(std::string_view Width) const;
    // The lintel height (mm) of the narrowest row at least as wide as the
    // opening (mm, within 0.01); 0 for a negative or NaN width, an empty list or
    // an opening wider than every row. Sorts the rows; a row text that is no
    // number raises EConvertError.
    double GetLintelHeight(double OpeningWidth);

    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "GLHEIGHTList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads the required ID; an "HCS" child becomes the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
};
