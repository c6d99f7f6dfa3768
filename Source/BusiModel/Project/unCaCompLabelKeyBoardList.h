#pragma once
// The label toggles of the drawing board: Shift and a letter (or the board's
// menu) show or hide the name labels of one kind of component. Six fixed kinds;
// they start hidden and are not saved.
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TXmlNode;
}

class TCaCompLabelKeyBoardItem : public TObject {
    KVLD_CLASS(TCaCompLabelKeyBoardItem, TObject)

public:
    std::string DisName;
    // One group of sub-class names per category, groups separated by "|",
    // names inside a group by ",".
    std::string Subclass;
    // Category names separated by "|".
    std::string Category;
    std::uint16_t Key = 0; // virtual key code of the letter
    bool Shown = false;
};

class TCaCompLabelKeyBoardList : public TObject {
    KVLD_CLASS(TCaCompLabelKeyBoardList, TObject)

public:
    // Loads the built-in rows.
    TCaCompLabelKeyBoardList();
    ~TCaCompLabelKeyBoardList() override;

    int GetCount() const { return static_cast<int>(FItems.size()); }
    // The index must be valid.
    TCaCompLabelKeyBoardItem* GetItem(int Index) const;
    TCaCompLabelKeyBoardItem* FindByDisName(std::string_view Name) const;
    TCaCompLabelKeyBoardItem* FindByKey(std::uint16_t Key) const;
    // Whether labels of a component of this category and sub-class are shown: the
    // first item naming the category answers, for any sub-class when its group is
    // empty, else when the group names the sub-class.
    bool IsLabelShown(std::string_view Category, std::string_view Subclass) const;
    // Appends one item per child element (attributes Category, Subclass, DisName
    // and Key).
    void LoadFromXmlNode(kvld::TXmlNode* Node);

private:
    std::vector<std::unique_ptr<TCaCompLabelKeyBoardItem>> FItems;
};
