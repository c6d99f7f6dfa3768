/*
 * Turns the neighbours collected for a slab into numbered records and finds the one a point
 * belongs to. List order matters twice: it gives the numbers and decides between several matching
 * records with width.
 */
#include "BusiModel/Geometry/unCaBoardRelaCompInfo.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaBoardRelaCompInfo, TObject, nullptr, {})

bool RelaCompHasWidth(const TCaBoardRelaCompInfo& Record) { return Record.Width > 0; }

int BuildRelaCompInfos(TCaBoardRelaCompInfoList& Target, const std::vector<kvld::TBoardRelaCompRaw>& Raw)
{
    Target.clear();
    for (const auto& raw : Raw) {
        auto record = std::make_unique<TCaBoardRelaCompInfo>();
        // Taken before the record is added, hence the plus 1: the first record gets "1".
        record->Number = std::to_string(Target.size() + 1);
        record->Line = raw.Line;
        record->Width = raw.Width;
        record->ValueA = raw.ValueA;
        record->ValueB = raw.ValueB;
        record->Text1 = raw.Text1;
        record->Text2 = raw.Text2;
        record->Text3 = raw.Text3;
        record->Component = raw.Component;
        Target.push_back(std::move(record));
    }
    return 1;
}

TCaBoardRelaCompInfo* FindNearestRelaCompInfo(const TCaBoardRelaCompInfoList& List, const GPointF& Point)
{
    TCaBoardRelaCompInfo* best = nullptr;
    double bestDistance = 2147483647.0;
    for (const auto& record : List) {
        GPointF nearest;
        const double d = GetPointSegmentDistance(Point, record->Line, nearest);
        if (RelaCompHasWidth(*record)) {
            // A width of 200 accepts distances up to 101. The hit returns at once, even when a
            // record without width was already found closer.
            if (d <= record->Width / 2 + 1)
                return record.get();
        } else if (std::abs(d) < 1 && d < bestDistance) {
            best = record.get();
            bestDistance = d;
        }
    }
    return best;
}
