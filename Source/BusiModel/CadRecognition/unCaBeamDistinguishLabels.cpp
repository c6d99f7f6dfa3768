// Collective labels: leader lines take their name texts and the further lines
// of their labels, which parse into girder sets; leaders attach to the spans
// they reach. In-situ labels: the remaining texts form groups that attach to
// the spans they lie along.
#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"

#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishReach.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldNumText.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

namespace kvld::girder {

namespace {

constexpr double kGroupReach = 1000;

bool Holds(const std::string& Text, char C) { return Text.find(C) != std::string::npos; }
// At character position 2 or later (the delimiters are single bytes).
bool HoldsAfterFirst(const std::string& Text, char C)
{
    const std::size_t at = Text.find(C);
    return at != std::string::npos && at >= 1;
}

// The text between the first "(" and the next ")" (or the end).
std::string Parenthesised(const std::string& Text)
{
    const std::size_t open = Text.find('(');
    if (open == std::string::npos)
        return {};
    const std::size_t close = Text.find(')', open + 1);
    return Text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

std::string BeforeParenthesis(const std::string& Text) { return Text.substr(0, Text.find('(')); }

// Width before the size mark, height after it: 400 for a height range.
void ParseSize(const std::string& Left, const std::string& Right, int& Width, int& Height)
{
    Width = kvld::StrToIntDef(Left, 0);
    Height = Holds(Right, '/') ? 400 : kvld::StrToIntDef(Right, 0);
}

std::size_t SizeMark(const std::string& Text)
{
    const std::size_t x = Text.find('x');
    return x != std::string::npos ? x : Text.find('X');
}

// Splits at blanks, parentheses, slashes (and line breaks): whether every piece
// is an integer; no piece counts as such.
bool IsNumbersOnly(const std::string& Text)
{
    std::size_t start = 0;
    while (start <= Text.size()) {
        const std::size_t stop = Text.find_first_of(" ()/\r\n", start);
        const std::size_t end = stop == std::string::npos ? Text.size() : stop;
        std::int32_t value = 0;
        if (end > start && !kvld::TryStrToInt(std::string_view(Text).substr(start, end - start), value))
            return false;
        start = end + 1;
    }
    return true;
}

using kvld::cad::BoxCentre;

bool SameRotation(double A, double B) { return std::abs(A - B) <= 1; }

// A lower bound of every distance between the segment and the polygon: the gap
// between their boxes. Far texts are passed over without measuring.
double BoundsGap(const GLineSeg& Segment, const GPointF (&Polygon)[4])
{
    double left = Polygon[0].X, right = left, bottom = Polygon[0].Y, top = bottom;
    for (const GPointF& p : Polygon) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        bottom = std::min(bottom, p.Y);
        top = std::max(top, p.Y);
    }
    const double dx = std::max({0.0, left - std::max(Segment.P0.X, Segment.P1.X),
                                std::min(Segment.P0.X, Segment.P1.X) - right});
    const double dy = std::max({0.0, bottom - std::max(Segment.P0.Y, Segment.P1.Y),
                                std::min(Segment.P0.Y, Segment.P1.Y) - top});
    return std::hypot(dx, dy);
}

} // namespace

// ---- Name labels and leaders ------------------------------------------------

GPointF TCaDistinguishList::GetTextCentre(const TCadEntity& Entity) const
{
    GPointF c = BoxCentre(Entity.Extents);
    if (FTranslation)
        FTranslation->CadToModel(c.X, c.Y, c.X, c.Y);
    return c;
}

int TCaDistinguishList::FindNameLabel(const GLineSeg& Segment) const
{
    double best = FMaxWidth / 2.0;
    int found = -1;
    for (const int k : FTextBoxes.Within(Segment, best)) {
        const auto i = static_cast<std::size_t>(k);
        const TCadEntity* text = IsTextLeft(i) ? Resolve(FTexts[i]) : nullptr;
        if (!text || (!Holds(text->Text, 'L') && !Holds(text->Text, 'l')))
            continue;
        GPointF polygon[4];
        if (!BoxToPolygon(text->Extents, polygon, 4, FTranslation) || BoundsGap(Segment, polygon) >= best)
            continue;
        const double x = GetSegmentPolygonDistance(Segment, polygon);
        if (x >= best || !IsPointOnSegment(Segment, GetPerpendicularFoot(GetTextCentre(*text), Segment), 3, 3))
            continue;
        found = static_cast<int>(i);
        best = x;
    }
    return found;
}

bool TCaDistinguishList::MatchNameLabel(TCaGirderSpanLine& Line)
{
    const int found = FindNameLabel(Line.GetSegment().Model());
    if (found < 0)
        return false;
    Line.AddText(FTexts[static_cast<std::size_t>(found)]);
    RemoveText(static_cast<std::size_t>(found));
    return true;
}

bool TCaDistinguishList::MatchNameLabel(TDirectLine& Line)
{
    const int found = FindNameLabel({Line.ModelStart, Line.ModelEnd});
    if (found < 0)
        return false;
    Line.NameLabel = FTexts[static_cast<std::size_t>(found)];
    Line.LabelTexts.push_back(*Line.NameLabel);
    RemoveText(static_cast<std::size_t>(found));
    return true;
}

bool TCaDistinguishList::PrepareLeaderLines()
{
    TakeLabelTexts();
    for (std::size_t k = FLeaderLines.size(); k-- > 0;)
        if (!MatchNameLabel(*FLeaderLines[k]))
            FLeaderLines.erase(FLeaderLines.begin() + static_cast<std::ptrdiff_t>(k));
    // Edge lines that found no partner may be leaders drawn on the edge layer.
    for (TCaGirderSpanLine* line : FUnpairedLines) {
        if (CompareValueTol(line->GetLength(), 50, 0.1) <= 0 || !MatchNameLabel(*line))
            continue;
        std::unique_ptr<TDirectLine> leader = MakeLeader(line->GetEntity());
        const auto* name = std::get_if<TCadEntityHandle>(&line->GetLabels().back());
        leader->NameLabel = *name;
        leader->LabelTexts.push_back(*name);
        FLeaderLines.push_back(std::move(leader));
    }
    GatherLeaderLabels();
    FUnpairedLines.clear();
    return !FLeaderLines.empty();
}

void TCaDistinguishList::GatherLeaderLabels()
{
    std::vector<GLineSeg> segments;
    segments.reserve(FLeaderLines.size());
    for (const auto& leader : FLeaderLines)
        segments.push_back({leader->ModelStart, leader->ModelEnd});
    const TReachIndex leaders = TReachIndex::OfSegments(segments);
    for (std::size_t k = FTexts.size(); k-- > 0;) {
        const TCadEntity* text = IsTextLeft(k) ? Resolve(FTexts[k]) : nullptr;
        GPointF polygon[4];
        if (!text || !BoxToPolygon(text->Extents, polygon, 4, FTranslation))
            continue;
        double best = FMaxWidth / 2.0;
        TDirectLine* chosen = nullptr;
        const GPointF c1 = GetTextCentre(*text);
        for (const int j : leaders.Within(BoxAround({polygon[0], polygon[1], polygon[2], polygon[3]}), best)) {
            const auto& leader = FLeaderLines[static_cast<std::size_t>(j)];
            const TCadEntity* name = leader->NameLabel ? Resolve(*leader->NameLabel) : nullptr;
            if (!name || cad::CadClassOf(*name).Name != cad::CadClassOf(*text).Name)
                continue;
            const GLineSeg segment{leader->ModelStart, leader->ModelEnd};
            if (BoundsGap(segment, polygon) >= best)
                continue;
            const double d = GetSegmentPolygonDistance(segment, polygon);
            if (d >= best)
                continue;
            // On the name's side of the leader, and alongside it.
            const GPointF c2 = GetTextCentre(*name);
            if (IsSegmentsIntersect({c1, c2}, segment, 1) ||
                !IsPointOnSegment(segment, GetPerpendicularFoot(c1, segment), 3, 3))
                continue;
            chosen = leader.get();
            best = d;
        }
        if (!chosen)
            continue;
        chosen->LabelTexts.push_back(FTexts[k]);
        RemoveText(k);
    }
}

// ---- Parsing ----------------------------------------------------------------

void TCaDistinguishList::BuildGirderSets()
{
    FGirderSets.clear();
    for (const auto& leader : FLeaderLines) {
        auto set = std::make_unique<TCaCADGirderSet>();
        set->Lable = kvld::MakeObject<TCaGirderLable>();
        std::string name, notation;
        bool hasSize = false;
        int height = 0, width = 0;
        ParseLeaderLabel(*leader, name, hasSize, *set->Lable, height, width, notation);
        if (name.empty() || !hasSize)
            continue;
        set->SetName(name);
        set->SetWidth(width);
        set->SetHeight(height);
        set->SpanNotation = notation;
        FGirderSets.push_back(std::move(set));
    }
}

void TCaDistinguishList::ParseLeaderLabel(const TDirectLine& Leader, std::string& Name, bool& HasSize,
                                          TCaGirderLable& Lable, int& Height, int& Width,
                                          std::string& Notation) const
{
    for (const TCadEntityHandle& handle : Leader.LabelTexts) {
        const std::string s = TextOf(handle);
        const std::size_t blank = s.find(' ');
        if (!Holds(s, 'L')) {
            const std::size_t mark = SizeMark(s);
            if (mark == std::string::npos) {
                const bool erection = HoldsAfterFirst(s, ')');
                const std::size_t semicolon = s.find(';');
                if (HoldsAfterFirst(s, '@')) {
                    Lable.SetHoopSteel(s);
                    Lable.SetSteelLimbs(ExtractLimbs(s));
                } else if (Holds(s, 'G') || Holds(s, 'N')) {
                    Lable.SetSideSteel(s);
                } else if (HoldsAfterFirst(s, ';')) {
                    const std::string top = s.substr(0, semicolon);
                    if (erection)
                        Lable.SetErectionSteel(top);
                    else
                        Lable.SetTopSteel(top);
                    Lable.SetDownSteel(s.substr(semicolon + 1));
                } else if (erection) {
                    Lable.SetErectionSteel(s);
                } else {
                    Lable.SetTopSteel(s);
                }
                continue;
            }
            // A size without a name code, perhaps behind a name.
            HasSize = true;
            std::string left = s.substr(0, mark);
            const std::size_t leftBlank = left.find(' ');
            if (leftBlank != std::string::npos) {
                Name = BeforeParenthesis(left.substr(0, leftBlank));
                Notation = Parenthesised(left);
                left = left.substr(leftBlank + 1);
            }
            ParseSize(left, s.substr(mark + 1), Width, Height);
            continue;
        }
        if (blank == std::string::npos) {
            Name = s;
            if (Holds(s, '(')) {
                Name = BeforeParenthesis(s);
                Notation = Parenthesised(s);
            }
            continue;
        }
        Name = BeforeParenthesis(s.substr(0, blank));
        Notation = Parenthesised(s);
        const std::string rest = s.substr(blank + 1);
        const std::size_t mark = SizeMark(rest);
        if (mark == std::string::npos)
            continue;
        HasSize = true;
        ParseSize(rest.substr(0, mark), rest.substr(mark + 1), Width, Height);
    }
}

std::string TCaDistinguishList::ExtractLimbs(const std::string& Text)
{
    return HoldsAfterFirst(Text, '(') ? Parenthesised(Text) : std::string();
}

void TCaDistinguishList::AttachLeadersToSpans()
{
    constexpr double pi = std::numbers::pi;
    const TSpanReach spans(FSpanGroups);
    for (std::size_t k = FLeaderLines.size(); k-- > 0;) {
        TDirectLine& leader = *FLeaderLines[k];
        if (!leader.NameLabel)
            continue;
        double best = FMaxWidth / 2.0;
        TCaGirderSpanObject* choice = nullptr;
        // A leader's end inside a span ends the look through that span's group.
        std::optional<std::size_t> reachedGroup;
        for (const int e : spans.Within(BoxAround({leader.ModelStart, leader.ModelEnd}), best)) {
            const TSpanReach::TEntry& entry = spans[e];
            if (entry.Group == reachedGroup ||
                CompareValueTol(FSpanGroups[entry.Group].Angle, leader.GetAngle(), 0.01) == 0)
                continue;
            TCaGirderSpanObject* span = entry.Span;
            GPointF outline[4];
            if (span->Labelled || !span->GetOutline(outline))
                continue;
            const double turn = std::abs(span->LineA->GetAngle() - leader.GetAngle());
            if (CompareValueTol(turn, pi / 2, 0.2) != 0 && CompareValueTol(turn, 3 * pi / 2, 0.2) != 0)
                continue;
            const double f = std::min(GetPointPolygonDistance(outline, leader.ModelEnd),
                                      GetPointPolygonDistance(outline, leader.ModelStart));
            if (f == 0) {
                choice = span;
                reachedGroup = entry.Group;
                continue;
            }
            if (f < best) {
                choice = span;
                best = f;
            }
        }
        if (!choice)
            continue;
        choice->Labelled = true;
        choice->LineA->AddLeader(std::move(FLeaderLines[k]));
        FLeaderLines.erase(FLeaderLines.begin() + static_cast<std::ptrdiff_t>(k));
    }
    FLeaderLines.clear();
}

// ---- In-situ text groups ----------------------------------------------------

void TCaDistinguishList::AttachTextGroupsToSpans()
{
    std::vector<std::unique_ptr<TCaGroupGirderDXFText>> groups;
    GroupLabelTexts(groups);
    const TSpanReach spans(FSpanGroups);
    for (const auto& group : groups) {
        TCaGirderSpanObject* span = FindSpanForTextGroup(*group, spans);
        if (!span)
            continue;
        const bool pair = group->Texts.size() == 2 && std::any_of(group->Texts.begin(), group->Texts.end(),
                                                                   [this](const TCadEntityHandle& Text) {
                                                                       return Holds(TextOf(Text), '/');
                                                                   });
        if (pair) {
            span->LineA->AddGroup(std::make_unique<TCaGroupGirderDXFText>(*group));
            continue;
        }
        for (auto it = group->Texts.rbegin(); it != group->Texts.rend(); ++it)
            span->LineA->AddText(*it);
    }
}

void TCaDistinguishList::GroupLabelTexts(std::vector<std::unique_ptr<TCaGroupGirderDXFText>>& Groups)
{
    for (std::size_t k = FTexts.size(); k-- > 0;)
        if (IsTextLeft(k) && HoldsAfterFirst(TextOf(FTexts[k]), '@')) {
            Groups.push_back(std::make_unique<TCaGroupGirderDXFText>());
            Groups.back()->Texts.push_back(FTexts[k]);
            RemoveText(k);
        }
    // Bar counts beside a hoop text join its group; a group's centre moves as
    // texts join it.
    const auto centreOf = [this](const TCaGroupGirderDXFText& Group) {
        kvld::cad::TCadBox box;
        GetTextGroupBox(*FEngine, Group, box);
        return BoxCentre(box);
    };
    kvld::TCentreCells centres(kGroupReach);
    for (std::size_t g = 0; g < Groups.size(); ++g)
        centres.Place(g, centreOf(*Groups[g]));
    for (std::size_t k = FTexts.size(); k-- > 0;) {
        const TCadEntity* text = IsTextLeft(k) ? Resolve(FTexts[k]) : nullptr;
        if (!text || (!Holds(text->Text, '/') && !Holds(text->Text, '(')) || !IsNumbersOnly(text->Text))
            continue;
        const GPointF centre = BoxCentre(text->Extents);
        for (const std::size_t g : centres.Near(centre)) {
            TCaGroupGirderDXFText& group = *Groups[g];
            if (GetPointDistance(centreOf(group), centre) >= kGroupReach ||
                !SameRotation(GetTextGroupRotation(*FEngine, group), text->Rotation))
                continue;
            group.Texts.push_back(FTexts[k]);
            RemoveText(k);
            centres.Place(g, centreOf(group));
            break;
        }
    }
    for (std::size_t q = FTexts.size(); q-- > 0;) {
        if (!IsTextLeft(q))
            continue;
        auto group = std::make_unique<TCaGroupGirderDXFText>();
        // A section size takes no partner.
        if (SizeMark(TextOf(FTexts[q])) != std::string::npos || !FindNumberPartner(q, *group)) {
            group->Texts.push_back(FTexts[q]);
            RemoveText(q);
        }
        Groups.push_back(std::move(group));
    }
}

bool TCaDistinguishList::FindNumberPartner(std::size_t Text, TCaGroupGirderDXFText& Group)
{
    const TCadEntity* q = Resolve(FTexts[Text]);
    if (!q)
        return false;
    const GPointF centre = BoxCentre(q->Extents);
    const std::vector<int> near = FTextCentres.Within(centre, kGroupReach);
    for (auto it = near.rbegin(); it != near.rend(); ++it) {
        const auto k = static_cast<std::size_t>(*it);
        if (k == Text || !IsTextLeft(k))
            continue;
        const TCadEntity* p = Resolve(FTexts[k]);
        if (!p || !IsNumbersOnly(p->Text) || GetPointDistance(BoxCentre(p->Extents), centre) >= kGroupReach ||
            !SameRotation(p->Rotation, q->Rotation))
            continue;
        Group.Texts.push_back(FTexts[Text]);
        Group.Texts.push_back(FTexts[k]);
        RemoveText(k);
        RemoveText(Text);
        return true;
    }
    return false;
}

TCaGirderSpanObject* TCaDistinguishList::FindSpanForTextGroup(const TCaGroupGirderDXFText& Group,
                                                              const TSpanReach& Spans) const
{
    kvld::cad::TCadBox box;
    GetTextGroupBox(*FEngine, Group, box);
    const GPointF c = BoxCentre(box);
    const double rotation = std::abs(GetTextGroupRotation(*FEngine, Group));
    double best = kGroupReach;
    TCaGirderSpanObject* choice = nullptr;
    for (const int e : Spans.Within(BoxAround({ToModel(FTranslation, c)}), best)) {
        TCaGirderSpanObject* span = Spans[e].Span;
        for (const TCaGirderSpanLine* edge : {span->LineA, span->LineB}) {
            if (!edge)
                continue;
            const double d = edge->GetSegment().PointDistance(c.X, c.Y);
            const double degrees = std::abs(edge->GetAngle()) * 180 / std::numbers::pi;
            const bool along = std::abs(degrees - rotation) <= 3 || std::abs(degrees + rotation - 360) <= 3;
            if (CompareValueTol(d, best, 0.1) < 0 && along) {
                choice = span;
                best = d;
            }
        }
    }
    return choice;
}

} // namespace kvld::girder
