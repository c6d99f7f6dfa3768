#pragma once
// The steel list of one component as its steel quantity window shows it: one
// row per distinct calculated bar, bars of equal code, figure, grade,
// diameter and formula merged with their counts added, the user's own bars
// after them, and an empty creator row at the end through which a bar is
// added. Only the user's own bars change through the rows.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaItemCreator.h"
#include "Library/DataView/unBaseDataView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;

class TCaSteelPrjQuantityViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaSteelPrjQuantityViewItem, TCaBaseItem)

public:
    TCaSteelPrjQuantityViewItem() = default;

    TCaBaseCompSteel* GetDataObject() const { return FDataObject; }
    void SetDataObject(TCaBaseCompSteel* Value) { FDataObject = Value; }
    // The row's count: the user's bar's own, else the merged count.
    std::string GetSteelRadical() const;
    void SetSteelRadical(std::string_view Value);
    std::int32_t GetSteelIndex() const { return FSteelIndex; }
    void SetSteelIndex(std::int32_t Value) { FSteelIndex = Value; }
    // A user's bar its code; a beam bar the code and the index ("箍筋1"), in a
    // ring beam ("圈梁") with "." between; any other bar "箍筋.1".
    std::string GetDispCode() const override;
    bool IsUserBar() const;

    // The bar's code.
    std::string GetCode() const override;
    void SetCode(std::string_view Value) override;
    std::string GetSteelDiameter() const;
    void SetSteelDiameter(std::string Value);
    std::string GetSteelLevel() const;
    void SetSteelLevel(std::string Value);
    int GetSteelOwner() const;
    void SetSteelOwner(int Value);
    std::string GetSteelPicNum() const;
    void SetSteelPicNum(std::string Value);
    std::string GetSteelMathFormula() const;
    void SetSteelMathFormula(std::string Value);
    std::string GetMathExprWithoutNote() const;
    void SetMathExprWithoutNote(std::string Value);
    std::string GetSteelLength() const;
    void SetSteelLength(std::string Value);
    std::string GetSteelWeight() const;
    void SetSteelWeight(std::string Value);
    std::string GetSteelJoinCount() const;
    void SetSteelJoinCount(std::string Value);
    std::string GetSteelWaste() const { return {}; }
    void SetSteelWaste(std::string) {}
    std::string GetSteelBelong() const;
    void SetSteelBelong(std::string Value);
    std::string GetSteelJoinType() const;
    void SetSteelJoinType(std::string Value);
    std::string GetSteelMaterialType() const;
    void SetSteelMaterialType(std::string Value);
    std::string GetSteelWeightUnit() const;
    void SetSteelWeightUnit(std::string Value);
    // The bar's own index, -1 without bar.
    std::int32_t GetRealSteelIndex() const;

private:
    // The bar when it is the user's, else nullptr: only those take writes.
    TCaBaseCompSteel* UserBar() const { return IsUserBar() ? FDataObject : nullptr; }

    TCaBaseCompSteel* FDataObject = nullptr;
    std::string FMergedCount;
    std::int32_t FSteelIndex = 0;
};

// The row through which a new bar of the user is entered.
class TCaSteelCreator : public TCaSteelPrjQuantityViewItem, public ICaItemCreator {
    KVLD_CLASS(TCaSteelCreator, TCaSteelPrjQuantityViewItem)

public:
    TCaSteelCreator() = default;
    explicit TCaSteelCreator(int Position) : FPosition(Position) {}

    int GetPosition() const { return FPosition; }
    const kvld::TClassInfo* GetItemClass() const override { return FItemClass; }
    void SetItemClass(const kvld::TClassInfo* Class) override { FItemClass = Class; }
    std::string GetDispCode() const override { return {}; }

private:
    int FPosition = 0;
    const kvld::TClassInfo* FItemClass = &TCaSteelPrjQuantityViewItem::StaticClassInfo();
};

class TCaSteelPrjQuantityView : public TBaseDataView {
    KVLD_CLASS(TCaSteelPrjQuantityView, TBaseDataView)

public:
    TCaSteelPrjQuantityView();
    ~TCaSteelPrjQuantityView() override;

    // Rebuilds the rows from the owner, the component's steel list; any
    // failure leaves none.
    void Reload();
    // The rows, then the creator; -1 with no rows when building fails.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
    int ClearRows() override;

    void InsertCreatorAt(int Position);
    void ReplaceCreator(TCaBaseCompSteel* Steel, TCaSteelCreator* Creator, int Position);
    void InsertSteelAt(TCaBaseCompSteel* Steel, int Position);
    void RemoveItem(TCaSteelPrjQuantityViewItem* Row);
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    TCaSteelPrjQuantityViewItem* Item(int Index) const;

    // The creator row, the view's own.
    TCaSteelCreator* GetCreator() { return FCreator.get(); }
    ICaItemCreator* GetCreatorIntf() { return FCreator.get(); }
    // Raises "不支持设置Creator": the creator is the view's own.
    void SetCreator(TObject* Creator);

protected:
    void ReleaseRow(TObject*) override {}

private:
    void Treat(TCaBaseCompSteel& Steel);
    std::unique_ptr<TCaSteelPrjQuantityViewItem> NewRow(TCaBaseCompSteel* Steel) const;

    std::vector<std::unique_ptr<TCaSteelPrjQuantityViewItem>> FItems;
    std::unique_ptr<TCaSteelCreator> FCreator;
};
