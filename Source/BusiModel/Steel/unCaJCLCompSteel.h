#pragma once
// The bars of a foundation beam that rest on their own base: the span range
// and row of a bar, its stored form, the span text of its code, the beam's
// calculation type, and the support bars at the bottom of the beam.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TCaComponent;

class TCaBaseJCLCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseJCLCompSteel, TCaBaseCompSteel)

public:
    TCaBaseJCLCompSteel();

    // Bits 0 and 1: the section changes at the start; bits 2 and 3: at the end.
    std::uint8_t GetSectionChanges() const { return FSectionChanges; }
    void SetSectionChanges(std::uint8_t Value) { FSectionChanges = Value; }
    std::string GetStartSpan() const { return FStartSpan.str(); }
    void SetStartSpan(std::string_view Value) { FStartSpan = Value; }
    std::string GetEndSpan() const { return FEndSpan.str(); }
    void SetEndSpan(std::string_view Value) { FEndSpan = Value; }
    std::uint8_t GetOrder() const { return FOrder; }
    void SetOrder(std::uint8_t Value) { FOrder = Value; }
    std::int32_t GetSIWO() const { return FSIWO; }
    void SetSIWO(std::int32_t Value) { FSIWO = Value; }

    std::string GetSteelTypeChs() const override { return "基础梁筋"; }
    // The span text of the bar: "纯悬挑", "左悬挑", "右悬挑" or "第<n>跨".
    virtual std::string GetSpanText();
    // Puts the span text before the code of a calculated bar.
    virtual void PrefixCodeWithSpan();
    // "JCZL" for "基础主梁" and "承台梁", "JCCL" for "基础次梁", else empty.
    std::string GetCalcType();
    // The setting of the code for the beam's calculation type; empty without one.
    std::string GetCalcSetting(std::string_view Code) override;

    // Copies the span range and SIWO of another foundation-beam bar.
    void Assign(TObject* Source) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    // The owning beam; nullptr when unowned or owned by no project component.
    TCaComponent* Beam() const;
    // The support kind of span Span (1-based) of the beam; 0 without it.
    int SpanSupportKind(int Span) const;

private:
    static std::span<const kvld::TAttribute<TCaBaseJCLCompSteel>> JCLAttributes();

    std::uint8_t FSectionChanges = 0;
    kvld::PageString FStartSpan;
    kvld::PageString FEndSpan;
    std::uint8_t FOrder = 0;
    std::int32_t FSIWO = 0;
};

// The support bars ("负筋") at the bottom of a foundation beam.
class TCaJCLCompBearingSteel : public TCaBaseJCLCompSteel {
    KVLD_CLASS(TCaJCLCompBearingSteel, TCaBaseJCLCompSteel)

public:
    TCaJCLCompBearingSteel();

    // 0 left, 1 right, 2 middle support bar.
    std::int32_t GetSupportBarKind() const { return FSupportBarKind; }
    void SetSupportBarKind(std::int32_t Value) { FSupportBarKind = Value; }

    // "净长" of a left or right support bar is a fault of the node formula.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::int32_t FSupportBarKind = 0;
};

class TCaJCLCompAuxiliarySteel : public TCaBaseJCLCompSteel {
    KVLD_CLASS(TCaJCLCompAuxiliarySteel, TCaBaseJCLCompSteel)

public:
    TCaJCLCompAuxiliarySteel();
    std::string GetAuxKind() const { return FAuxKind.str(); }
    void SetAuxKind(std::string_view Value) { FAuxKind = Value; }
    void Assign(TObject* Source) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FAuxKind;
};

class TCaJCLCompBaseMiddleSteel : public TCaBaseJCLCompSteel {
    KVLD_CLASS(TCaJCLCompBaseMiddleSteel, TCaBaseJCLCompSteel)

public:
    TCaJCLCompBaseMiddleSteel();
};

class TCaJCLCompStructSteel : public TCaJCLCompBaseMiddleSteel {
    KVLD_CLASS(TCaJCLCompStructSteel, TCaJCLCompBaseMiddleSteel)

public:
    TCaJCLCompStructSteel();
};

class TCaJCLCompTorqueSteel : public TCaJCLCompBaseMiddleSteel {
    KVLD_CLASS(TCaJCLCompTorqueSteel, TCaJCLCompBaseMiddleSteel)

public:
    TCaJCLCompTorqueSteel();
};

// The foundation-beam bars of this unit under their kind words.
void RegisterJCLCompSteelClasses();
void UnregisterJCLCompSteelClasses();
