#pragma once
// The through bars of a beam: checks the top, bottom and support notations of
// the girder labels, and builds the top and bottom through bars of a drawn
// beam span by span. A bar of the collective label runs on through every span
// that holds an equal bar (or no notation of its own) until a support stops
// it: bars that do not pass a stepped support, a support bar that takes the
// bar over, or the project's rule for bottom bars at supports. The foundation
// beams build their through bars on the same walk through its virtual steps.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaSteel;
class TCaBaseGirderCompSteel;
class TCaCompSingleSteelList;
class TCaCompSteelInfo;
class TCaCompSteelInfoList;
class TCaGirderLable;

class TCaGirderSteelAnalysis5 : public TCaBaseSteelAnalysis {
public:
    using TInfoListPtr = std::unique_ptr<TCaCompSteelInfoList>;

    explicit TCaGirderSteelAnalysis5(std::string_view SubClass = "框架梁");
    ~TCaGirderSteelAnalysis5() override;

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The top ("面筋", "上部通长筋") or bottom ("底筋", "下部通长筋") through
    // bars of the component's labels into List; false for another kind, for a
    // component without labels, or when a step fails.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

    // ---- The steps another kind of beam changes ----
    virtual bool IsThroughKind(std::string_view Kind) const;
    // Top side for the top-bar class of the kind; else the bottom side with
    // its support rules.
    virtual void PrepareSide();
    virtual void GetBottomSupportRules(std::string& ThroughRule, std::string& InSituRule);
    virtual bool IsTopSide() const { return FSide == 0; }
    // The connection-setting column of new bars.
    virtual std::string GetConnectColumn() const;
    virtual std::string GetSpanNotation(bool Top, TCaGirderLable& Lable) const;
    virtual bool IsSupportPassable(ICaSteel& Spans, std::string_view SpanA, double& Offset, bool& FirstIsBig,
                                   bool Bottom, std::string_view SpanB);
    virtual bool RowsFromTop() const { return true; }

protected:
    // An analyser of the same notation for another component category.
    TCaGirderSteelAnalysis5(std::string_view Category, std::string_view SubClass);
    // Long bars of another kind, with that kind's word and notation.
    TCaGirderSteelAnalysis5(std::string_view Category, std::string_view SubClass, std::string_view SteelKind,
                            std::string_view Pattern);

    TObject* Component() const { return FComponent; }
    ICaSteel* Spans() const { return FSpans; }
    TCaCompSingleSteelList* SteelList() const { return FSteelList; }
    bool IsFrame() const { return FFrame; }
    std::uint8_t SideFlag() const { return FSide; }
    const kvld::TClassInfo* BarClass() const { return FBarClass; }
    void SetSideFlag(std::uint8_t Side) { FSide = Side; }
    // GetBottomSupportRules into the rules the bars are tested against.
    void ReadSupportRules() { GetBottomSupportRules(FThroughRule, FInSituRule); }

private:
    bool CollectSpanNotations(std::vector<std::string>& SpanTexts, std::string_view Kind);
    void CollectSupportBars(int Index, TCaGirderLable& Lable, TCaGirderLable* Next);
    bool ParseSpanNotations(const std::vector<std::string>& SpanTexts);
    bool BuildBars();
    void BuildBarsFrom(int Start, TCaCompSteelInfoList& Bars);
    void ExtendBar(int Start, TCaBaseGirderCompSteel*& Bar, TCaCompSteelInfo& Info);
    void ExtendOverPlainSpan(TCaBaseGirderCompSteel& Bar, int Span);
    void ExtendIntoNotedSpan(int Start, TCaBaseGirderCompSteel*& Bar, TCaCompSteelInfo& Info, int Span);
    bool MatchSupportBars(TCaBaseGirderCompSteel& Bar, int Support);
    bool BreaksAt(const TCaBaseGirderCompSteel& Bar, std::string_view Rule) const;
    TCaBaseGirderCompSteel* CreateBar(const TCaCompSteelInfo& Info);
    void DeleteBar(TCaBaseGirderCompSteel* Bar);
    void DropCoveredCantileverBars(int SpanCount);
    std::uint8_t EndTypesOf(int Span) const;
    TCaCompSteelInfoList* SpanBars(int Span) const;
    int LastSpan() const { return static_cast<int>(FSpanBars.size()) - 1; }

    // Per call.
    TObject* FComponent = nullptr;
    ICaSteel* FSpans = nullptr;
    const kvld::TClassInfo* FBarClass = nullptr;
    TCaCompSingleSteelList* FSteelList = nullptr;
    bool FFrame = false;
    std::uint8_t FSide = 0;
    std::string FThroughRule;
    std::string FInSituRule;
    std::vector<TInfoListPtr> FLeftSupports;
    std::vector<TInfoListPtr> FRightSupports;
    std::vector<TInfoListPtr> FSpanBars;
    std::vector<bool> FPassable;
    std::vector<std::uint8_t> FEndTypes;
    bool FContinue = false;
    int FIndex = 0;
    int FRowIndex = 0;
};
