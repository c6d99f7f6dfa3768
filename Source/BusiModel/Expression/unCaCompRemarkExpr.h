#pragma once
// The text that shows how a summed quantity is made up of the quantity
// expressions of the components it sums. A caller resets the builder, adds every
// component it covers and takes the text, without letting another user of the
// same builder in between.
#include "BusiModel/Expression/unCaExprMaker.h"

#include <string>
#include <string_view>

class TCaCompRemarkExpr : public TObject {
    KVLD_CLASS(TCaCompRemarkExpr, TObject)

public:
    TCaCompRemarkExpr() { Reset(); }
    TCaCompRemarkExpr(const TCaCompRemarkExpr&) = delete;
    TCaCompRemarkExpr& operator=(const TCaCompRemarkExpr&) = delete;

    // Forgets the components added so far.
    void Reset() { FMaker.Clear(); }
    void AddComponent(TObject* Object, std::string_view QuantityName) { FMaker.AddComponent(Object, QuantityName); }
    void AddQuantity(std::string_view Expr, std::string_view QtyText, std::int32_t FloorCount)
    {
        FMaker.AddQuantity(Expr, QtyText, FloorCount);
    }
    // The text of the components added since the last Reset; they are kept.
    std::string GetExprText() { return FMaker.BuildText(); }
    bool IsCalcCorrect() const { return true; }

private:
    TCaExprMaker FMaker;
};

// The class of the builder that the component summaries share.
class TCaCompRemarkExprInstance : public TCaCompRemarkExpr {
    KVLD_CLASS(TCaCompRemarkExprInstance, TCaCompRemarkExpr)
};

// The builder the component summaries share, made on first use and kept for
// the rest of the run.
TCaCompRemarkExprInstance* GetCompRemarkExprInstance();
