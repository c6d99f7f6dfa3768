/*
 * Supplies a beam and a settings source that answer from plain public fields, so a test states the
 * geometry and then reads what a bar makes of it. The fixture points the global steel state at its
 * own settings, builds the beam, and puts the earlier settings back afterwards. A test normally
 * calls SetSpans, adjusts fields, then adds bars, which reach the beam through the steel list that
 * owns them. Some fakes also record the arguments of the last query, so a test can check what was
 * asked.
 */
#pragma once
// A beam whose spans, supports and steps a test sets up by hand, with steel
// calculation settings of the test's own, and bars added to its steel list.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvld::test {

// Answers settings from two maps the test fills. A key that was not set gives an empty string
// rather than a failure.
class TFakeSettings : public ICaSteelCalcSettingQuery {
public:
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const override
    {
        // The typed and untyped maps are searched separately with no fallback: a value put only in
        // FByCode is not found here.
        const auto found = FTyped.find({std::string(Code), std::string(CalcType)});
        return found == FTyped.end() ? std::string() : found->second;
    }
    std::string GetTieSteelSetting(std::string_view, double) const override { return {}; }
    std::string GetValueByCode(std::string_view Code) const override
    {
        const auto found = FByCode.find(std::string(Code));
        return found == FByCode.end() ? std::string() : found->second;
    }
    double GetHangingBarBendAngle(std::string_view Kind, double Height) const override
    {
        // Keeps only the latest question; the angle returned is the same for every kind and
        // height.
        FAskedBend = {std::string(Kind), Height};
        return FBendAngle;
    }

    std::map<std::pair<std::string, std::string>, std::string> FTyped;
    std::map<std::string, std::string> FByCode;
    double FBendAngle = 0;
    // Mutable because the const query above writes it.
    mutable std::pair<std::string, double> FAskedBend;
};

// Field order matters: SetSpans builds a span from the net length alone, which fills FNet and
// leaves the rest 0.
struct TFakeSpan {
    double FNet = 0;
    int FKind = 0;
    double FStartWidth = 0;
    double FEndWidth = 0;
    double FHeight = 0;
};

// Span numbers start at 1. Queries that take the number as text go through Find and can tell an
// unknown span; those that take an int go through Span and read zeros for one.
class TFakeGirder : public TCaComponent {
public:
    std::string GetCompSubClass() override { return TCaComponent::GetCompSubClass(); }
    bool IsSeismic() override { return FSeismic; }
    std::string GetFoundationBeamKind() override { return FBeamKind; }
    double GetCoverThickness() override { return FCover; }
    double GetBeamWidth() override { return FBeamWidth; }
    bool IsTopCouplingBeam() override { return FTopCouplingBeam; }
    void GetNetLengths(bool Whole, std::vector<std::string>& Lengths) override
    {
        Lengths = Whole ? FWholeLengths : FPieceLengths;
    }
    // The pair's first value goes to the start and its second to the end; GetJoinedEnds works the
    // same way.
    void GetHiddenPillarEnds(bool& AtStart, bool& AtEnd) override { std::tie(AtStart, AtEnd) = FHiddenPillarEnds; }
    void GetJoinedEnds(bool& AtStart, bool& AtEnd) override { std::tie(AtStart, AtEnd) = FJoinedEnds; }
    int GetChildCount() override { return FChildren; }

    bool GetBeamLength(std::string_view Span, double& Value, std::string& Unit) override
    {
        const TFakeSpan* span = Find(Span);
        // An unknown span leaves Value and Unit as the caller had them, whereas GetSpanNetLength
        // sets them to 0 and mm before returning false.
        if (!span)
            return false;
        Value = span->FNet;
        Unit = "mm";
        return true;
    }
    bool GetSpanNetLength(std::string_view Span, double& Value, std::string& Unit) override
    {
        const TFakeSpan* span = Find(Span);
        Value = span ? span->FNet : 0;
        Unit = "mm";
        return span != nullptr;
    }
    bool GetSpansLength(int First, int Last, double& Value) override
    {
        if (First > Last)
            return false;
        Value = 0;
        // Each span after the first also adds its start support width, so an inner support counts
        // once. Nets 6000 and 4000 with a start width of 500 on the second give 6000 + 500 + 4000
        // = 10500. FEndWidth takes no part.
        for (int k = First; k <= Last; ++k)
            Value += Span(k).FNet + (k > First ? Span(k).FStartWidth : 0);
        return true;
    }
    int GetSpanSupportKind(std::string_view Span) override
    {
        const TFakeSpan* span = Find(Span);
        return span ? span->FKind : 0;
    }
    double GetPolygonMinEndHeight(std::string_view Span) override
    {
        const TFakeSpan* span = Find(Span);
        return span ? span->FHeight : 0;
    }
    double GetSpanSectionHeight(std::string_view Span) override { return GetPolygonMinEndHeight(Span); }
    // All known spans share one start support and one end support; an unknown span has none.
    TObject* GetSpanStartSupport(std::string_view Span) override { return Find(Span) ? FStartSupport : nullptr; }
    TObject* GetSpanEndSupport(std::string_view Span) override { return Find(Span) ? FEndSupport : nullptr; }
    int GetSpanStartSupportCode(std::string_view) override { return 0; }
    int GetSpanEndSupportCode(std::string_view) override { return 0; }
    double GetSpanStartSupportWidth(int Span) override { return this->Span(Span).FStartWidth; }
    double GetSpanEndSupportWidth(int Span) override { return this->Span(Span).FEndWidth; }
    bool GetSupportWidthAlongBeam(TObject* Support, double& Width) override
    {
        // Supports are matched by address, and Width stays untouched for a different one.
        if (Support != FDrawnSupport)
            return false;
        Width = FDrawnWidth;
        return true;
    }
    // Different lengths for the two ends let a test see which end was asked for.
    double GetWallLengthAtSpanEnd(int AtStart, std::string_view) override { return AtStart ? 1100 : 2200; }
    int GetSpanTopStep(std::string_view Left, std::string_view Right, double& Step, bool& LeftIsHigher) override
    {
        // The top and bottom queries share this record, so it holds whichever pair of spans was
        // asked last.
        FAskedSteps = {std::string(Left), std::string(Right)};
        Step = FTopStep;
        LeftIsHigher = true;
        return 1;
    }
    int GetSpanBottomStep(std::string_view Left, std::string_view Right, double& Step, bool&) override
    {
        // The direction flag is left unnamed and unwritten here, so the caller's value stays,
        // unlike in the top query.
        FAskedSteps = {std::string(Left), std::string(Right)};
        Step = FBottomStep;
        return 1;
    }
    bool IsSpanEndAlongWall(std::string_view, bool AtStart) override { return AtStart ? FWallAtStart : FWallAtEnd; }
    bool HasTorsionBars(std::string_view) override { return FTorsion; }

    // The span of that number; an empty one for a number outside the spans.
    const TFakeSpan& Span(int Number) const
    {
        // Static because a reference to it is returned and must outlive the call.
        static const TFakeSpan kNone;
        return Number >= 1 && Number <= static_cast<int>(FSpans.size()) ? FSpans[Number - 1] : kNone;
    }
    const TFakeSpan* Find(std::string_view Number) const
    {
        std::int32_t number = 0;
        // Text that is no integer, or a number below 1 or above the span count, gives null.
        if (!TryStrToInt(Number, number) || number < 1 || number > static_cast<int>(FSpans.size()))
            return nullptr;
        // Points into FSpans, so it is valid only until the vector is cleared or grows.
        return &FSpans[number - 1];
    }

    std::vector<TFakeSpan> FSpans;
    int FChildren = 0;
    bool FSeismic = true;
    std::string FBeamKind = "基础主梁";
    double FCover = 25;
    double FBeamWidth = 300;
    bool FTopCouplingBeam = false;
    // The whole clear length and the clear pieces of the drawn shape.
    std::vector<std::string> FWholeLengths;
    std::vector<std::string> FPieceLengths;
    std::pair<bool, bool> FHiddenPillarEnds;
    std::pair<bool, bool> FJoinedEnds;
    double FTopStep = 0;
    double FBottomStep = 0;
    TObject* FStartSupport = nullptr;
    TObject* FEndSupport = nullptr;
    TObject* FDrawnSupport = nullptr;
    double FDrawnWidth = 0;
    std::pair<std::string, std::string> FAskedSteps;
    bool FWallAtStart = false;
    bool FWallAtEnd = false;
    bool FTorsion = true;
};

// A beam of the sub-class with the test's settings installed.
class GirderScene : public ::testing::Test {
protected:
    // The previous settings pointer is kept for TearDown, as the steel state is shared beyond this
    // fixture.
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterGirderSteelClasses();
        FOldSettings = std::exchange(SteelState().FCalcSettings, &FSettings);
        FGirder = MakeObject<TFakeGirder>();
        FGirder->SetCompCategory("梁");
        FGirder->SetCompSubClass("框架梁");
    }
    void TearDown() override
    {
        // The beam goes first, while its bar classes are still registered and the settings still
        // installed. The pointer must be restored before the fixture dies, since FSettings is a
        // member of it.
        FGirder.reset();
        UnregisterGirderSteelClasses();
        SteelState().FCalcSettings = FOldSettings;
    }

    // Spans of these net lengths, all supported at both ends.
    void SetSpans(std::initializer_list<double> NetLengths)
    {
        FGirder->FSpans.clear();
        for (double net : NetLengths)
            FGirder->FSpans.push_back({net});
        // The child count follows the spans only here; a test that edits FSpans directly sets
        // FChildren itself.
        FGirder->FChildren = static_cast<int>(FGirder->FSpans.size());
    }

    // A new bar of the class in the beam's steel list, over spans First..Last.
    template <class T> T& AddBar(const char* First, const char* Last, const char* Diameter = "25")
    {
        return AddBarTo<T>(*FGirder, First, Last, Diameter);
    }
    // The same in the steel list of another beam.
    template <class T>
    static T& AddBarTo(TCaComponent& Beam, const char* First, const char* Last, const char* Diameter = "25")
    {
        // A reference cast throws std::bad_cast if the steel item is of another type.
        auto& steel = dynamic_cast<TCaSteel&>(*Beam.GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        auto bar = MakeObject<T>();
        bar->SetOwner(list);
        // Bars of other classes have no span range set, so First and Last are ignored for them.
        if constexpr (std::is_base_of_v<TCaBaseGirderCompSteel, T>) {
            bar->SetStartSpanID(First);
            bar->SetEndSpanID(Last);
        }
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelLevel("C");
        // Taken before release, after which the pointer is null and could not be dereferenced.
        T& added = *bar;
        list->Add(bar.release());
        return added;
    }

    TFakeSettings FSettings;
    std::unique_ptr<TFakeGirder> FGirder;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
};

} // namespace kvld::test
