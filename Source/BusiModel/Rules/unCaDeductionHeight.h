#pragma once
// The vertical deduction run ("垂直方向扣减") of a whole project: the beams,
// slabs and walls (all, or only those changed since the last run) are taken
// in, the beam-slab relation parameters are recomputed by the fill-up
// parameter calculators, every component is flagged as calculated, and a
// summary tells how many beams, slabs and walls the run took in.
#include "Platform/Core/TObject.h"

#include <string>
#include <vector>

class TCaDeductionHeight : public TObject {
    KVLD_CLASS(TCaDeductionHeight, TObject)

public:
    // The range of a run.
    static constexpr int kAllComponents = 0;
    static constexpr int kChangedComponents = 1;

    // Runs over the project (a model object offering
    // kvld::IVerticalDeductionProject) in the range; a project that offers no
    // such view leaves Summary unchanged. Answers 0.
    int Run(TObject* Project, int Range, std::string& Summary);

    // "本次计算包含：梁…根; 板…块; 墙…堵。".
    static std::string FormatSummary(std::size_t Beams, std::size_t Slabs, std::size_t Walls);

    const std::vector<TObject*>& GetBeams() const { return FBeams; }
    const std::vector<TObject*>& GetSlabs() const { return FSlabs; }
    const std::vector<TObject*>& GetWalls() const { return FWalls; }

private:
    // The working lists of one run; none owns its shapes.
    struct TLists {
        std::vector<TObject*> FGirderFillUp;
        std::vector<TObject*> FCushions;
        std::vector<TObject*> FFoundationBeams;
        std::vector<TObject*> FBoardFillUp;
        std::vector<TObject*> FStripFootings;
        std::vector<TObject*> FPads;
    };
    void Classify(TObject* Shape, TLists& Lists);

public:
    // The foundation steps of a run, each for one placed shape of its list;
    // a shape, component or parameter that is missing is passed over.
    // "相交扣减体积": the volume it shares with the rafts it meets.
    static void CalcRaftVolume(TObject* Shape);
    // "基础上构件体积": the pillars and foundation beams standing on a pad
    // within its excavation.
    static void CalcVolumeOnPad(TObject* Shape);
    // "底模梁长" of every span of a foundation beam: the length of it that
    // rests on pads, beams and strips below it, with their excavation spread.
    static void CalcBottomFormLength(TObject* Shape);
    // "基础梁上构件体积" (a foundation beam) or "条基上构件体积" (a strip
    // footing): the walls and pillars standing on it within its excavation.
    static void CalcVolumeOnBeamOrStrip(TObject* Shape, bool FoundationBeam);
    // "垫层底面积": the joined outline widened by the cushion's "垫层外扩值".
    static void CalcCushionBottomArea(TObject* Shape);

private:

    int FRange = kAllComponents;
    // The beams, slabs and walls taken into the last run (not owned).
    std::vector<TObject*> FBeams;
    std::vector<TObject*> FSlabs;
    std::vector<TObject*> FWalls;
};

namespace kvld {
// The main window's command after its range dialog: runs the project's
// vertical deduction and tells "垂直方向扣减已全部重新计算！\r\n" and the summary.
void RunVerticalDeduction(TObject* Project, int Range);
// The project's after-calculation handler: once its drawn components are
// calculated, the vertical deduction of those changed since the last run,
// without a word to the user.
void RunChangedHeightDeduction(TObject* Project);
} // namespace kvld
