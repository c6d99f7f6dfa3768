#pragma once
// The lines of one angle group by their starts, as the collinear merge asks
// for them: the later lines that may merge into a line ending at a point. A
// line may merge when its start lies within the merge distance of the end,
// or when its start lies on the end's X with its own end below the end's Y
// (on the end's Y with its own end left of the end's X). Lines of the second
// kind are found by the axis of their start and, along it, by their end,
// among the lines not yet dropped: a line does not ask every later line of
// its axis. Starts that are no finite number are always answered.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <vector>

class TCaWallLine;

namespace kvld::wall {

class TMergeStarts {
public:
    TMergeStarts(const std::vector<TCaWallLine*>& Lines, double Reach);

    // Line K is asked for no more: it merged, or its own turn has come.
    void Drop(std::size_t K);
    // Appends the lines after First that may merge into a line ending at End:
    // all of them that are not dropped, with others, some maybe twice.
    void Add(const GPointF& End, std::size_t First, std::vector<std::size_t>& Into);

private:
    // Lines by one coordinate of their start (the axis) and the other
    // coordinate of their end (along it).
    class TAxis {
    public:
        explicit TAxis(std::size_t Lines) : FAt(Lines, kNone) {}
        void File(double Axis, double Along, std::size_t Line) { FEntries.push_back({Axis, Along, Line}); }
        // After the last File.
        void Order();
        void Drop(std::size_t Line);
        // The lines not dropped on an axis within Tolerance of At whose end
        // lies below Bound along it.
        void Below(double At, double Tolerance, double Bound, std::vector<std::size_t>& Into);

    private:
        static constexpr std::size_t kNone = ~std::size_t{0};
        struct TEntry {
            double Axis;
            double Along;
            std::size_t Line;
        };
        // The first entry from I on that is not dropped; the count for none.
        std::size_t Kept(std::size_t I);

        std::vector<TEntry> FEntries;
        // FNext[I] == I for an entry kept (and the end), else an entry after I
        // to go on from.
        std::vector<std::size_t> FNext;
        // Each line's entry, kNone for none.
        std::vector<std::size_t> FAt;
    };

    kvld::TCentreCells FNear;
    TAxis FByX;
    TAxis FByY;
    std::vector<std::size_t> FAlways;
};

} // namespace kvld::wall
