#pragma once
// The bars of a foundation beam that rest on their own base: the span range
// and row of a bar, its stored form, the span text of its code, the beam's
// calculation type, and the support bars at the bottom of the beam.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ICaSteel;
class TCaComponent;

namespace kvld {

// "JCZL" for "基础主梁" and "承台梁", "JCCL" for "基础次梁", else empty.
std::string JCLCalcType(std::string_view BeamKind);
// The calculation type of the beam behind the steel face; empty without one.
std::string JCLCalcTypeOf(ICaSteel* Intf);
// The setting of the code for that calculation type; empty without one.
std::string JCLCalcSetting(ICaSteel* Intf, std::string_view Code);

// How far the bars that stop in a span reach from a non-extended end: a
// share of the span ("Ln/3": the span / 3) or a fixed length.
struct TJCLExtensionRule {
    bool FHasDivisor = false;
    double FDivisor = 1;
    double FFixed = 1;
    double Of(double Span) const { return FHasDivisor ? Span / FDivisor : FFixed; }
};
// The beam kind's rule; the fixed length 1 without a beam or settings. A
// value that is neither a share nor a number raises a conversion error.
TJCLExtensionRule JCLExtensionRule(ICaSteel* Intf);

} // namespace kvld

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
    // The net length of the first span ("净长", "净跨长"), in mm.
    virtual bool GetSpanValue(double& Value);
    // The width of the support of a cantilever first span on its supported
    // side; false when that support is no drawn component.
    virtual bool GetSpanSupportValue(double& Value);
    // The supports at the start of the first span / the end of the last span
    // are outer supports of the beam.
    bool IsStartAtEndSupport() const;
    bool IsEndAtEndSupport() const;
    // The width of the support at the start of span s / the end of span e:
    // the drawn support's, else the wall's there.
    double GetLeftSupportWidth() const;
    double GetRightSupportWidth() const;
    // The net length of span s / span e, rounded to the lengths' precision.
    double GetLeftCantileverLength();
    double GetRightCantileverLength();
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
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
    ICaSteel* Intf() const;
    // The support kind of span Span (1-based) of the beam; 0 without it.
    int SpanSupportKind(int Span) const;
    // The span numbers; 0 for a text that is no integer.
    int StartSpanNo() const;
    int EndSpanNo() const;
    // The net length of span k in mm; 0 when it does not exist.
    double NetLength(int Span) const;

private:
    // A beam variable of the table; Known false for any other name.
    bool BeamVariable(std::string_view Name, double& Value, std::string& Unit, bool& Known);
    double TopStep(int Left, int Right) const;
    double BottomStep(int Left, int Right) const;
    bool HangingBarSlantLength(double& Value);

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

    // "伸入跨内长度" of a left or right support bar; 0 for a middle one and
    // for beams of other kinds.
    double GetReachLength(std::string& Describe);
    // "净长" of a middle support bar; "负筋公式推导有问题！" for the others.
    double GetMiddleNetLength(std::string& Describe);
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    // The length of an end next to an extension span: own span L0, the
    // extension span L1; 0 when the setting does not evaluate.
    double ExtendedEndLength(double L0, double L1);
    // The anchorage into a support of the width: 15 d + w − cover.
    double Anchorage(double Width) const;
    // The bar's part of its first span (AtStart) or its last span.
    double EndPart(bool AtStart, std::string& Describe);
    // The reach into span k toward the previous span (or the next).
    double ReachInto(int Span, bool TowardPrevious, std::string& Describe);
    // A placeholder end figure "DWCLC" becomes a straight end's.
    void SetStraightEndPicture(bool AtStart);

    std::int32_t FSupportBarKind = 0;
};

class TCaJCLCompAuxiliarySteel : public TCaBaseJCLCompSteel {
    KVLD_CLASS(TCaJCLCompAuxiliarySteel, TCaBaseJCLCompSteel)

public:
    TCaJCLCompAuxiliarySteel();
    // The span less the reach of the support bars at both ends, rounded up.
    bool GetNetLength(double& Value, std::string& Describe);
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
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
    // The first span and every following span of the range with the
    // supports between.
    bool GetSpanValue(double& Value) override;
};

class TCaJCLCompStructSteel : public TCaJCLCompBaseMiddleSteel {
    KVLD_CLASS(TCaJCLCompStructSteel, TCaJCLCompBaseMiddleSteel)

public:
    TCaJCLCompStructSteel();
    // The setting "侧面构造筋的搭接长度": "15*d" gives 15 d, else a length.
    double GetJointLapLength(std::string_view Diameter) override;
};

class TCaJCLCompTorqueSteel : public TCaJCLCompBaseMiddleSteel {
    KVLD_CLASS(TCaJCLCompTorqueSteel, TCaJCLCompBaseMiddleSteel)

public:
    TCaJCLCompTorqueSteel();
};

// The foundation-beam bars of this unit under their kind words.
void RegisterJCLCompSteelClasses();
void UnregisterJCLCompSteelClasses();
