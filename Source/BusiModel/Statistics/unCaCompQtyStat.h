#pragma once
// A quantity statistic: the tie of one quantity condition of a secondary summary
// to one bill or quota item. This is the share the items rely on: the link to
// the item, the quantity the statistic brings and the unit coefficient it sets.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaFartherCompSummary;
class TCaStatItem;

class TCaCompQtyStat : public TCaBaseItemNotify {
    KVLD_CLASS(TCaCompQtyStat, TCaBaseItemNotify)

public:
    // The adjustment coefficient starts as the expression "1", evaluated.
    TCaCompQtyStat();

    // The linked item. The item unlinks its statistics before it leaves its
    // list, so the reference never outlives it.
    TCaStatItem* GetItem() const { return FItem; }
    std::string GetItemPath() const { return FItemPath.str(); }
    // Sets the reference only, as when links are restored after reading.
    void SetItemRef(TCaStatItem* Item) { FItem = Item; }
    // Unlinks the item linked so far (its path leaves that item) and links
    // Item: its path in the item list becomes the item path and the item
    // receives this statistic's quantity. nullptr empties the item path.
    void LinkItem(TCaStatItem* Item);
    // The ID path when the statistic has an ID, else empty.
    std::string GetOwnIDPath() const;
    // Pushes a value into the linked item under the own ID path.
    void PushValue(double Value);

    std::string GetSumCode() const { return FSumCode.str(); }
    void SetSumCode(std::string_view Value) { FSumCode = Value; }
    TCaExpr& GetAdjCoefExpr() { return FAdjCoef; }

    // The first owner that is a secondary summary; nullptr when none.
    TCaFartherCompSummary* GetFarSummary() const;
    // 1 for a manual item; otherwise the secondary summary's value of the sum
    // code (0 outside one) times the adjustment coefficient, divided by a unit
    // coefficient other than 1, rounded to six decimals.
    double GetQty();
    // The secondary summary's discipline; empty outside one.
    std::string GetCompSpec() const;
    // The quantity when the secondary summary's discipline is Spec or Spec is
    // empty, else 0; rounded to the precision of "QTY".
    double GetQtyOfSpec(std::string_view Spec);
    // Spec is not empty and is the secondary summary's discipline.
    bool HasSpec(std::string_view Spec) const;
    // The linked item's unit coefficient when above 0, else 1 (1 without
    // item); writing sets the item's (0 or less becomes 1).
    int GetUnitCoef() const;
    void SetUnitCoef(int Value);
    // The unit coefficient a unit text gives: 1 for an empty text and outside a
    // secondary summary. The summaries do not yet know their conditions' units;
    // inside one the coefficient stays as it is (-1).
    int GetUnitCoefFromUnits(std::string_view Units) const;
    void ApplyUnitText(std::string_view Units);

    // The statistic leaves its item.
    void BeforeRemove(TObject* Sender) override;

private:
    // The secondary summary's value of the sum code (0 outside one) times the
    // adjustment coefficient, divided by a unit coefficient other than 1.
    double CoefQty(TCaFartherCompSummary* Summary);

    kvld::PageString FItemPath;
    kvld::PageString FSumCode;
    TCaExpr FAdjCoef;
    TCaStatItem* FItem = nullptr;
};
