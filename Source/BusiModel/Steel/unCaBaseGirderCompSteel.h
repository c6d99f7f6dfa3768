#pragma once
// What every bar of a beam shares: the range of spans it covers, its row and
// group in the notation, the section changes at its two ends, the beam
// variables of the length formulas (net span, support widths, cantilever
// heights and lengths, elevation steps, slant lengths), the span text that
// prefixes generated codes, and the calculation settings of the beam's kind.
// Everything about spans and supports is asked of the owning beam through its
// steel face; without one every question answers 0, false or empty.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

class ICaSteel;
class ICaGirderLableData;

// Section-change flags at the bar's ends (bits of the stored byte).
enum GirderEndSectionChange : std::uint8_t {
    scStartPrevLower,  // the previous span's top is lower at the start support
    scStartPrevHigher, // ... higher
    scEndNextLower,    // the next span's top is lower at the end support
    scEndNextHigher,   // ... higher
};

class TCaBaseGirderCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseGirderCompSteel, TCaBaseCompSteel)

public:
    TCaBaseGirderCompSteel() = default;

    // ---- Stored fields ----
    std::uint8_t GetEndSectionChanges() const { return FEndSectionChanges; }
    void SetEndSectionChanges(std::uint8_t Value) { FEndSectionChanges = Value; }
    bool HasEndSectionChange(GirderEndSectionChange Member) const { return (FEndSectionChanges >> Member) & 1U; }
    void IncludeEndSectionChange(GirderEndSectionChange Member)
    {
        FEndSectionChanges = static_cast<std::uint8_t>(FEndSectionChanges | (1U << Member));
    }
    std::string GetStartSpanID() const { return FStartSpanID.str(); }
    void SetStartSpanID(std::string_view Text) { FStartSpanID = Text; }
    std::string GetEndSpanID() const { return FEndSpanID.str(); }
    void SetEndSpanID(std::string_view Text) { FEndSpanID = Text; }
    // 1 for the first row of the notation.
    std::uint8_t GetRowNo() const { return FRowNo; }
    void SetRowNo(std::uint8_t Value) { FRowNo = Value; }
    std::int32_t GetRowGroupNo() const { return FRowGroupNo; }
    void SetRowGroupNo(std::int32_t Value) { FRowGroupNo = Value; }

    // ---- Spans, supports and steps ----
    // The net length of the bar ("净长", "净跨长") in mm with its readable
    // formula; the base answers the length of the first span without one.
    // False without a component that answers.
    virtual bool GetSpanValue(double& Value, std::string& Unit, std::string& Describe);
    bool GetSpanValue(double& Value, std::string& Unit)
    {
        std::string describe;
        return GetSpanValue(Value, Unit, describe);
    }
    // The divisor of the span for the reach of non-through bars of a row
    // ("Ln/3" gives 3): the setting of the row by code; 1 without one.
    // Rows count from 0, the first written row of the notation.
    double GetSpanDivisor(int Row);
    // The setting code of a row's reach and the divisor a setting value gives,
    // shared with the notation analysers that ask before a bar exists.
    static const char* SpanDivisorCode(int Row);
    static double SpanDivisorOf(std::string_view SettingValue);
    bool IsFirstRow() const { return FRowNo == 0; }
    // The support width of a cantilever first span, on its supported side.
    virtual bool GetSpanSupportValue(double& Value);
    virtual bool QueryLeftSupport(bool& IsHigher, double& Step);
    virtual bool QueryRightSupport(bool& IsHigher, double& Step);
    // span text + "." + code for a calculated bar with a span text.
    virtual void PrefixCodeWithSpan();

    // "左悬挑", "右悬挑", "纯悬挑", "第<n>跨"; empty for ring beams, copings and lintels.
    void GetSpanText(std::string& Text) const;
    int GetStartSpanSupportKind() const;
    int GetEndSpanSupportKind() const;
    int GetStartSupportCode() const;
    int GetEndSupportCode() const;
    TObject* GetLeftSupportComponent() const;
    TObject* GetRightSupportComponent() const;
    double GetLeftSupportWidth() const;
    double GetRightSupportWidth() const;
    double GetLeftCantileverLength() const;
    double GetRightCantileverLength() const;
    double GetLeftSlantLength() const;
    double GetRightSlantLength() const;
    bool GetHangingBarSlantLength(double& Value) const;
    double GetFoundationBeamHeight() const;
    // The support at the start of the first span / the end of the last span
    // is an outer support of the beam.
    bool IsStartAtEndSupport() const { return StartSpan() == 1; }
    bool IsEndAtEndSupport() const { return EndSpan() == std::max(GetSpanCount(), 1); }

    // The steel face of the owning beam; nullptr without one.
    ICaSteel* GetCompIntf() const;
    // The girder labels of the first owner that holds them; nullptr when an
    // owner that is no model item comes first.
    ICaGirderLableData* GetGirderLableIntf() const;
    // "KJL" for frame and roof frame beams, "FKJL" for non-frame beams, else empty.
    std::string GetCalcType() const;

    // ---- Overrides ----
    // The beam kind's setting of the code; empty for other kinds.
    std::string GetCalcSetting(std::string_view Code) override;
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // The span range and the row group go along; row and section changes stay.
    void Assign(TObject* Source) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    // The anchorage length of the bar on its floor, seismic (laE) or not
    // (la), as the bar's own variables answer it; 0 when they do not.
    double GetAnchorage(bool Seismic);
    // The number of spans of the owning beam; 0 without a component.
    int GetSpanCount() const;
    // The net length of span k in mm; 0 when the span does not exist.
    double NetLength(int Span) const;
    bool HasNetLength(int Span) const;
    int SupportKind(int Span) const;
    // Length plus every span after the first of the range that has a net
    // length, with the support before it.
    double AddFollowingSpans(double Length) const;
    // The span numbers as integers; 0 for a text that is no integer.
    int StartSpan() const;
    int EndSpan() const;
    // The length rounded to the project's precision of lengths in mm.
    double RoundLength(double Value) const;

private:
    // A beam variable of the table; Known false for any other name.
    bool BeamVariable(std::string_view Name, double& Value, std::string& Unit, bool& Known);
    double SlantLength(std::string_view Left, std::string_view Right) const;
    double BottomStep(std::string_view Left, std::string_view Right) const;

    std::uint8_t FEndSectionChanges = 0;
    kvld::PageString FStartSpanID;
    kvld::PageString FEndSpanID;
    std::uint8_t FRowNo = 0;
    std::int32_t FRowGroupNo = 0;
};

// The braced reference to a single-bar calculation setting in Formula, replaced
// by the setting of the bar with its names made bar variables; the bar's
// picture number becomes "True!1000" when it has none.
void ExpandCalcSettingReference(TCaBaseGirderCompSteel& Steel, std::string_view Formula, std::string& Result);
