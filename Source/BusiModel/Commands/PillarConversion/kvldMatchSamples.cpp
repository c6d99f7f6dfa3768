#include "BusiModel/Commands/PillarConversion/kvldMatchSamples.h"

#include <cmath>
#include <numbers>

namespace kvld {

namespace {

enum TLabel : int {
    kRectangle = 1,
    kL,
    kCross,
    kZ,
    kT,
    kPentagon,
    kIsoscelesPentagon,
    kHexagon,
    kIsoscelesHexagon,
    kRightHexagon,
    kOctagon,
    kIsoscelesTriangle,
    kTriangle,
    kTrapezium,
    kParallelogram,
};

// Turns of the samples: the signature starts at the top vertex, so a figure
// turned by a few degrees starts elsewhere.
constexpr int kTurnStep = 15;

TArrayGPointF Turned(const TArrayGPointF& P, double Degrees)
{
    const double a = Degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    TArrayGPointF out;
    out.reserve(P.size());
    for (const GPointF& p : P)
        out.push_back({p.X * c - p.Y * s, p.X * s + p.Y * c});
    return out;
}

TArrayGPointF Mirrored(const TArrayGPointF& P)
{
    TArrayGPointF out;
    for (auto it = P.rbegin(); it != P.rend(); ++it)
        out.push_back({-it->X, it->Y});
    return out;
}

TArrayGPointF Regular(int N, double Radius)
{
    TArrayGPointF p;
    for (int i = 0; i < N; ++i)
        p.push_back({Radius * std::cos(2 * std::numbers::pi * i / N), Radius * std::sin(2 * std::numbers::pi * i / N)});
    return p;
}

// Every figure at every turn of the range (180: figures symmetric under a half
// turn; 360 otherwise).
void AddTurns(std::vector<TMatchSampleOutline>& Samples, const TArrayGPointF& Figure, int Label, int Range = 360)
{
    for (int turn = 0; turn < Range; turn += kTurnStep)
        Samples.push_back({Turned(Figure, turn), Label});
}

void AddFigures(std::vector<TMatchSampleOutline>& S)
{
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        AddTurns(S, {{0, 0}, {400 * ratio, 0}, {400 * ratio, 400}, {0, 400}}, kRectangle, ratio == 1 ? 90 : 180);
    AddTurns(S, {{0, 0}, {1000, 0}, {750, 500}, {250, 500}}, kTrapezium);
    AddTurns(S, {{0, 0}, {800, 0}, {1100, 500}, {300, 500}}, kParallelogram, 180);

    for (double apex : {0.4, 0.866, 1.5})
        AddTurns(S, {{0, 0}, {1000, 0}, {500, 1000 * apex}}, kIsoscelesTriangle);
    AddTurns(S, {{0, 0}, {1000, 0}, {0, 700}}, kTriangle);
    AddTurns(S, {{0, 0}, {1000, 0}, {200, 600}}, kTriangle);

    for (const double leg : {200.0, 300.0}) {
        const TArrayGPointF l{{0, 0}, {600, 0}, {600, leg}, {leg, leg}, {leg, 600}, {0, 600}};
        AddTurns(S, l, kL);
        AddTurns(S, Mirrored(l), kL);
    }
    AddTurns(S, Regular(6, 300), kHexagon, 60);
    AddTurns(S, {{0, 0}, {3000, 0}, {3000, 1000}, {2000, 2000}, {1000, 2000}, {0, 1000}}, kRightHexagon);
    AddTurns(S, {{0, 0}, {2000, 0}, {2600, 800}, {1800, 1600}, {200, 1600}, {-600, 800}}, kIsoscelesHexagon);

    AddTurns(S, Regular(5, 300), kPentagon, 72);
    AddTurns(S, {{500, 1300}, {0, 800}, {0, 0}, {1000, 0}, {1000, 800}}, kIsoscelesPentagon);

    AddTurns(S, Regular(8, 300), kOctagon, 45);
    const TArrayGPointF t{{0, 600}, {900, 600}, {900, 400}, {550, 400}, {550, 0}, {350, 0}, {350, 400}, {0, 400}};
    AddTurns(S, t, kT);
    const TArrayGPointF z{{0, 800}, {600, 800}, {600, 200}, {1000, 200}, {1000, 0}, {400, 0}, {400, 600}, {0, 600}};
    AddTurns(S, z, kZ, 180);
    AddTurns(S, Mirrored(z), kZ, 180);

    AddTurns(S, {{400, 0},   {600, 0},   {600, 300}, {1000, 300}, {1000, 500}, {600, 500},
                 {600, 900}, {400, 900}, {400, 500}, {0, 500},    {0, 300},    {400, 300}},
             kCross);
}

} // namespace

const std::vector<std::string>& MatchShapeNames()
{
    static const std::vector<std::string> names{
        "矩形",     "L形",        "十字形",     "Z字形",        "T字形",  "正五边形",   "等腰五边形", "正六边形",
        "等腰六边形", "等腰直角六边形", "正八边形", "等腰三角形", "三角形", "梯形", "平行四边形"};
    return names;
}

std::vector<TMatchSampleOutline> MatchSampleOutlines()
{
    std::vector<TMatchSampleOutline> samples;
    AddFigures(samples);
    return samples;
}

} // namespace kvld
