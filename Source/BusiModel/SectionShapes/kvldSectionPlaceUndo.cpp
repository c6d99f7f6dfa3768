#include "BusiModel/SectionShapes/kvldSectionPlaceUndo.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <memory>

namespace kvld {

namespace {

// Kind 10 of what the store keeps of an item outside the pages (8 is a
// section shape's parameters, 9 a sheet's drawing file).
constexpr unsigned kSectionPlaceKind = 10;

struct TPlace {
    double FOffsetX = 0;
    double FOffsetY = 0;
    double FAngle = 0;
    bool FIWWW = false;
    bool operator==(const TPlace&) const = default;
};

TPlace PlaceOf(const TCaListParameterizeShape& Section)
{
    return {Section.GetOffsetX(), Section.GetOffsetY(), Section.GetAngle(), Section.GetIWWW()};
}

// Each swap moves the outline back by the difference of the offsets, as the
// panel moved it, and keeps the place the section had.
class TKeptSectionPlace final : public TUnpagedValue {
public:
    explicit TKeptSectionPlace(TCaListParameterizeShape& Section) : FSection(Section), FKept(PlaceOf(Section)) {}

    // The swap runs while the store writes pages back, outside any step: the
    // change notices would mark the definition (in the pages) uncalculated
    // there, which the restored pages hold already; only the section itself
    // is marked.
    void Swap() override
    {
        const TPlace now = PlaceOf(FSection);
        {
            const TNotifySuspendScope quiet;
            FSection.ApplyOffset(FKept.FOffsetX - now.FOffsetX, FKept.FOffsetY - now.FOffsetY);
            FSection.SetAngle(FKept.FAngle);
            FSection.SetIWWW(FKept.FIWWW);
        }
        // What the notice would have told within the section: its outline
        // and peg points are worked out again.
        FSection.SetCalculated(false);
        for (TCaParameterizePointList* points : {FSection.GetOutlinePointList(), FSection.GetPegPointList()})
            if (points)
                ForwardChangeNotify(points, &FSection, cdDownward, nullptr, 3);
        FKept = now;
    }
    bool Differs() const override { return !(PlaceOf(FSection) == FKept); }

private:
    TCaListParameterizeShape& FSection;
    TPlace FKept;
};

} // namespace

void KeepSectionPlaceForUndo(TCaListParameterizeShape& Section)
{
    if (!Section.InPages())
        KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&Section), kSectionPlaceKind,
                        [&Section] { return std::make_unique<TKeptSectionPlace>(Section); });
}

} // namespace kvld
