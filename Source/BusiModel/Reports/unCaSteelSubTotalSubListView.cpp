/*
 * Lists the bars behind one node of the subtotal tree, merging equal ones into a single row.
 * DataBind takes the node from the owner object, walks its summaries, keeps the bars the node
 * matches, and either adds each to a row found by FindMergeRow or makes a new row numbered by
 * NextName. FItems owns the rows made, while FRows holds plain pointers to those the filter
 * accepts, so the two must be cleared together and in that order.
 */
#include "BusiModel/Reports/unCaSteelSubTotalSubListView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>

namespace {

using TRow = TCaSteelSubTotalSubListViewItem;

const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TRow::GetFloor>("Floor"),           kvld::Prop<&TRow::GetLength>("Length"),
    kvld::Prop<&TRow::GetLengthExpr>("LengthExpr"), kvld::Prop<&TRow::GetWeight>("Weight"),
    kvld::Prop<&TRow::GetJoins>("Joins"),           kvld::Prop<&TRow::GetJoinType>("JoinType"),
    kvld::Prop<&TRow::GetDiameter>("Diameter"),     kvld::Prop<&TRow::GetSteelCount>("SteelCount"),
    kvld::Prop<&TRow::GetSteelCode>("SteelCode"),
};

// A value in the bar's units converted to Units and rounded to the bar's
// precision for them.
std::string Converted(TCaBaseCompSteel& Steel, double Value, std::string_view From, std::string_view Units)
{
    // The factor is applied before rounding: 1200 mm read in m is 1200 * 0.001, giving "1.2".
    const double factor = kvld::GetUnitExchanger().GetConversionFactor(From, Units);
    const auto digit = static_cast<std::int8_t>(Steel.GetPrecision("ParamValue", Units));
    return kvld::FloatToStr(RoundToDigit(Value * factor, digit));
}

} // namespace

KVLD_DEFINE_CLASS(TCaSteelSubTotalSubListViewItem, TCaSubTotalSubListBaseViewItem, nullptr, kRowProps)
KVLD_DEFINE_CLASS(TCaSteelSubTotalSubListView, TCaSubTotalSubListBaseView,
                  kvld::NewOnHeap<TCaSteelSubTotalSubListView>, {})

TCaSteelSubTotalSubListView::TCaSteelSubTotalSubListView() = default;

// Clearing has to happen here: once this destructor has finished, a virtual call from the base
// class no longer reaches the empty ReleaseRow of this class.
TCaSteelSubTotalSubListView::~TCaSteelSubTotalSubListView() { ClearRows(); }

int TCaSteelSubTotalSubListView::ClearRows()
{
    // The shown pointers go first, while the rows they point to are still alive in FItems.
    TBaseDataView::ClearRows();
    FItems.clear();
    return 0;
}

TRow* TCaSteelSubTotalSubListView::FindMergeRow(const std::string& Code, const std::string& Joins,
                                                const std::string& JoinType, const std::string& Diameter,
                                                const std::string& Formula, const std::string& Length) const
{
    // Lengths are compared as converted and rounded text. At 3 decimals, bars of 1200.2 mm and
    // 1199.9 mm both read "1.2" and can share a row.
    for (TObject* object : FRows) {
        auto* row = static_cast<TRow*>(object);
        if (kvld::SameText(row->SteelCode, Code) && kvld::SameText(row->Joins, Joins)
            && kvld::SameText(row->JoinType, JoinType) && kvld::SameText(row->Diameter, Diameter)
            && kvld::SameText(row->LengthExpr, Formula) && row->Length == Length)
            return row;
    }
    return nullptr;
}

std::string TCaSteelSubTotalSubListView::NextName(const std::string& Code) const
{
    // One more than the largest number in use, so gaps are not filled: with code "A" and rows "A1"
    // and "A3" the next name is "A4", and with no rows it is "A1". Names whose rest is no integer
    // are passed over.
    int largest = 0;
    for (TObject* object : FRows) {
        const auto* row = static_cast<const TRow*>(object);
        const std::string name = row->GetName();
        std::int32_t number = 0;
        if (row->SteelCode == Code && name.starts_with(Code) && kvld::TryStrToInt(name.substr(Code.size()), number))
            largest = std::max(largest, number);
    }
    return Code + std::to_string(largest + 1);
}

int TCaSteelSubTotalSubListView::DataBind()
{
    ClearRows();
    auto* node = dynamic_cast<TCaSteelSubTotalViewItem*>(GetOwnerObject());
    if (!node || !node->GetSummary())
        return 0;
    // Only nodes above this one are asked; the node's own diameter is tested inside MatchesSteel.
    // An empty text means no restriction from above.
    const std::string diameter = node->FindDiameterAncestor().value_or(std::string());
    std::vector<TCaSteelSummary*> summaries{node->GetSummary()};
    summaries.insert(summaries.end(), node->MoreSummaries().begin(), node->MoreSummaries().end());
    std::vector<TCaBaseCompSteel*> steels;
    for (TCaSteelSummary* summary : summaries) {
        // The vector is emptied and refilled for each summary.
        kvld::CollectSteels(*summary, steels);
        for (TCaBaseCompSteel* steel : steels) {
            if (steel->GetSteelWeight() == 0 || !node->MatchesSteel(*steel, diameter))
                continue;
            // A count text that is no integer counts one bar, as the tree does.
            const int count = kvld::SteelCountOf(*steel) * node->FactorOf(*steel);
            const std::string length = Converted(*steel, steel->GetSteelLength(), steel->GetSteelLengthUnit(), "m");
            const std::string joins = std::to_string(steel->GetSteelJoinCount());
            // With 4 bars over 3 counted floors, count is 12, and a bar weight of 2.5 gives 30.
            const double weight = steel->GetSteelWeight() * count;
            if (TRow* row = FindMergeRow(steel->GetCode(), joins, steel->GetSteelJoinType(), steel->GetSteelDiameter(),
                                         steel->GetSteelMathFormula(), length)) {
                std::int32_t old = 0;
                row->SteelCount = std::to_string(count + (kvld::TryStrToInt(row->SteelCount, old) ? old : 1));
                const double oldWeight = kvld::StrToFloatDef(row->Weight, 0);
                const double added = kvld::StrToFloatDef(Converted(*steel, weight, steel->GetSteelWeightUnit(), "kg"), 0);
                // The sum is built from values already rounded: at 3 decimals, two bars of 1.2344
                // kg show 1.234 + 1.234 = 2.468.
                row->Weight = Converted(*steel, oldWeight + added, "kg", "kg");
                continue;
            }
            auto row = kvld::MakeObject<TRow>();
            row->DataObject = steel;
            row->SetCode(steel->GetDispCode());
            row->Joins = joins;
            row->JoinType = steel->GetSteelJoinType();
            row->Length = length;
            row->LengthExpr = steel->GetSteelMathFormula();
            row->SteelCount = std::to_string(count);
            row->Weight = Converted(*steel, weight, steel->GetSteelWeightUnit(), "kg");
            row->Diameter = steel->GetSteelDiameter();
            row->SteelCode = steel->GetCode();
            row->SetComponent(steel->GetComponent());
            // NextName reads the rows shown so far, so the name is given before this row joins
            // them.
            row->SetName(NextName(row->SteelCode));
            TRow* made = row.get();
            // FItems takes the row before the filter is asked, so a refused row also lives until
            // ClearRows. The raw pointer stays valid, as moving the smart pointer does not move
            // the row.
            FItems.push_back(std::move(row));
            if (Accepts(made))
                FRows.push_back(made);
        }
    }
    return 0;
}
