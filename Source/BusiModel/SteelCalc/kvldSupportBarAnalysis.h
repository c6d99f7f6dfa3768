#pragma once
// The support bars over the supports of a drawn beam or foundation beam, built
// from its span labels: what a support's notation adds to the through bars of
// its side becomes left bars, right bars or bars across the support (unless
// the faces of the two spans step), and bars across the supports of a span
// shorter than their reach merge with the bar beyond it. TBar is the support
// bar class of the kind; the hooks say what differs between the kinds.
#include "BusiModel/SteelCalc/kvldGirderSpanAnalysis.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelInfoList;
class TCaGirderCompBearingSteel;
class TCaGirderLable;
class TCaJCLCompBearingSteel;

namespace kvld {

// Groups joined by "+" with rows after a blank, or rows of groups separated by "/".
inline constexpr std::string_view kSupportBarPattern =
    R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*([ ]+\d+(\/\d+)+)?|\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*(\/\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*)*)$)";
// A support notation's group: the count before the first of "A", "B", "C",
// "D" found, the diameter after it.
bool CheckSupportBarGroup(std::string_view Group, std::string& Message, std::int64_t& Sum);

template <class TBar> class TSupportBarAnalysis : public TGirderSpanAnalysis {
public:
    TSupportBarAnalysis(std::string_view Category, std::string_view SubClass, std::string_view Pattern,
                        TGroupCheck CheckGroup);

    // The support bars of the component's labels into its own bar list, for
    // the support bar class alone.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    // The through bars of the side the support bars lie on: the label's top
    // notation, or the collective label's.
    virtual std::string ThroughNotation(TCaGirderLable& Lable) const;
    // Rows of the notations are numbered in written order.
    virtual bool RowsFromTop() const { return true; }
    // Bars pass the support between the two spans: the tops do not step.
    virtual bool SupportPasses(std::string_view Span, std::string_view Next, bool& FirstIsBig);
    // The connection-setting column of new bars: the component's sub-class.
    virtual std::string ConnectColumn() const { return FWalk.SubClass(); }
    // How far bars of the bar's row reach over two lengths: (X + Y) divided by
    // the row's reach divisor.
    virtual double ReachThreshold(const TBar& Bar, double X, double Y) const;

private:
    void CreateLeftSupportBars(TCaGirderLable& Lable, TCaGirderLable* Previous);
    void CreateRightSupportBars(TCaGirderLable& Lable, TCaGirderLable* Next);
    void CreateOverSupport(TCaCompSteelInfoList& Bars, TCaGirderLable& Lable, TCaGirderLable& Next);
    // One bar of the side per remaining item of the list (two, a right one
    // and a left one, for Side -1).
    void CreateBars(const TCaCompSteelInfoList& Bars, int Side, int StartSpan, int EndSpan);
    void CreateSupportBar(int Side, int Row, int StartSpan, int EndSpan, std::string_view Diameter,
                          std::string_view Grade);
    std::unique_ptr<TCaCompSteelInfoList> BarsOf(std::string_view Text) const;
    std::unique_ptr<TCaCompSteelInfoList> BarsWithout(std::string_view Text, std::string_view Other) const;
    bool MergePass();
    bool LeftBarReachesOver(const TBar& Left, const TBar& Crossing) const;
    bool CrossingBarReachesOver(const TBar& Bar, const TBar& Other) const;
    double SpanLength(int Span) const;
    std::uint8_t& EndTypesOf(int Span);

    // Per call.
    std::vector<std::uint8_t> FEndTypes;
    std::uint8_t FNoEndTypes = 0;
    TBar* FLastBar = nullptr;
    int FRowIndex = 0;
    std::set<const TBar*> FMergedAway;
};

extern template class TSupportBarAnalysis<TCaGirderCompBearingSteel>;
extern template class TSupportBarAnalysis<TCaJCLCompBearingSteel>;

} // namespace kvld
