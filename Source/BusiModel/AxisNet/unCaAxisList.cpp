#include "BusiModel/AxisNet/unCaAxisList.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <cmath>
#include <memory>

KVLD_DEFINE_CLASS(TCaAxisList, TCaBaseItemList, kvld::NewModelObject<TCaAxisList>, {})

namespace {

bool IsOpposite(TCaAxisType A, TCaAxisType B)
{
    return (A == atDown && B == atUp) || (A == atUp && B == atDown) || (A == atLeft && B == atRight)
        || (A == atRight && B == atLeft);
}

// The arc net's class, which draws its radial list without the last ray of a
// full circle; named here so that the list needs no arc-net header.
bool IsFullCircle(ICaAxisNetIntf* Net)
{
    auto* arc = dynamic_cast<ICaArcAxisNetIntf*>(Net);
    return arc && std::fabs(arc->GetTotalAngle() - 360) <= 0.1;
}

} // namespace

TCaAxisList::~TCaAxisList() = default;

TCaBaseAxis* TCaAxisList::AxisAt(int Index) const { return dynamic_cast<TCaBaseAxis*>(GetItem(Index)); }

void TCaAxisList::GetOppositeAxisNoAt(std::string& Text, double Position)
{
    Text = FOppositeList ? FOppositeList->GetAxisNoAt(Position) : std::string();
}

void TCaAxisList::SetOppositeList(TCaAxisList* List)
{
    if (List && IsOpposite(FAxisType, List->FAxisType))
        FOppositeList = List;
}

void TCaAxisList::SendChange() { SendChangeNotify(this, cdUpward, 3); }

void TCaAxisList::NotifyAxisNet()
{
    if (auto* net = kvld::FindOwnerIntf<ICaAxisNetIntf>(GetOwner()))
        net->NotifyList();
}

int TCaAxisList::Add(TObject* Axis)
{
    NotifyAxisNet();
    const int index = TCaBaseItemList::Add(Axis);
    SendChange();
    return index;
}

void TCaAxisList::Insert(int Index, TObject* Axis)
{
    NotifyAxisNet();
    TCaBaseItemList::Insert(Index, Axis);
    SendChange();
}

void TCaAxisList::Delete(int Index)
{
    NotifyAxisNet();
    TCaBaseItemList::Delete(Index);
    RenumberFrom(Index);
    SendChange();
}

int TCaAxisList::Remove(TObject* Axis)
{
    NotifyAxisNet();
    const int index = IndexOf(Axis);
    const int result = TCaBaseItemList::Remove(Axis);
    RenumberFrom(index);
    SendChange();
    return result;
}

void TCaAxisList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAxisList*>(Source);
    if (!source)
        return;
    TCaBaseItemList::Assign(Source);
    FAxisType = source->FAxisType;
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaBaseAxis* from = source->AxisAt(i);
        if (!from)
            continue;
        TCaBaseAxis* copy = CreateAxis(from->ClassName());
        if (!copy)
            continue;
        copy->Assign(from);
        copy->SetOwner(this);
        Add(copy);
    }
}

TCaBaseAxis* TCaAxisList::CreateAxis(std::string_view Class)
{
    return kvld::CreateAxisNetItem<TCaBaseAxis>(Class).release();
}

TCaBaseAxis* TCaAxisList::AppendDirect(std::string_view Class)
{
    TCaBaseAxis* axis = CreateAxis(Class);
    if (!axis)
        return nullptr;
    axis->SetOwner(this);
    TCaBaseItemList::Add(axis);
    return axis;
}

TCaBaseAxis* TCaAxisList::AddFirstAxis(std::string_view Class)
{
    TCaBaseAxis* axis = AppendDirect(Class);
    if (!axis)
        return nullptr;
    axis->SetAxisInterVal(0);
    std::string number;
    GetOppositeAxisNoAt(number, 0);
    axis->SetAxisNo(!number.empty() ? number : IsLeftRight() ? "A" : "1");
    return axis;
}

void TCaAxisList::AppendZeroAxis(std::string_view Class, std::string_view No)
{
    TCaBaseAxis* axis = AppendDirect(Class);
    if (!axis)
        return;
    axis->SetAxisInterVal(0);
    axis->SetAxisNo(!No.empty() ? std::string(No) : NextAxisNo(axis->GetPosition()));
    SendChange();
}

TCaBaseAxis* TCaAxisList::AppendAxis(std::string_view Class, std::string_view Expr, std::string_view No)
{
    if (GetCount() == 0 && GetProjectState() == 0)
        AddFirstAxis(Class);
    EnsureArcPartner();
    TCaBaseAxis* axis = CreateAxis(Class);
    if (!axis)
        return nullptr;
    axis->SetOwner(this);
    axis->SetAxisInterExpr(Expr);
    Add(axis);
    axis->SetAxisNo(!No.empty() ? std::string(No) : NextAxisNo(axis->GetPosition()));
    return axis;
}

TCaBaseAxis* TCaAxisList::AddAxis(std::string_view Class, std::string_view Expr, std::string_view No, int Index)
{
    const int state = GetProjectState();
    if (GetCount() == 0 && (state == 0 || state == 5))
        AddFirstAxis(Class);
    EnsureArcPartner();
    TCaBaseAxis* axis = CreateAxis(Class);
    if (!axis)
        return nullptr;
    axis->SetOwner(this);
    axis->SetAxisInterExpr(Expr);
    if (Index == -1) {
        Add(axis);
        axis->SetAxisNo(NextAxisNo(axis->GetPosition()));
    } else {
        Insert(Index, axis);
        axis->SetAxisNo(!No.empty() ? std::string(No) : NextAxisNo(axis->GetPosition()));
        RenumberFrom(Index);
    }
    return axis;
}

TCaBaseAxis* TCaAxisList::InsertSubAxis(std::string_view Class, std::string_view Expr, std::string_view No, int Index,
                                        std::string& PrevNo)
{
    if (GetCount() == 0 && GetProjectState() == 0)
        AddFirstAxis(Class);
    EnsureArcPartner();
    TCaBaseAxis* axis = CreateAxis(Class);
    if (!axis)
        return nullptr;
    axis->SetOwner(this);
    axis->SetAxisInterExpr(Expr);
    if (Index == -1) {
        Add(axis);
        axis->SetAxisNo(NextAxisNo(axis->GetPosition()));
        PrevNo = axis->GetAxisNo();
        return axis;
    }
    Insert(Index, axis);
    axis->SetAxisNo(!No.empty() ? std::string(No) : NextAxisNo(axis->GetPosition()));
    if (TCaBaseAxis* before = AxisAt(Index - 1)) {
        const std::string own = axis->GetAxisNo();
        axis->SetAxisNo(before->GetAxisNo());
        before->SetAxisNo(own);
    }
    RenumberSubAxesFrom(Index - 1);
    const TCaBaseAxis* before = AxisAt(Index - 1);
    PrevNo = before ? before->GetAxisNo() : std::string();
    return axis;
}

void TCaAxisList::EnsureArcPartner()
{
    auto* net = kvld::FindOwnerIntf<ICaArcAxisNetIntf>(GetOwner());
    if (!net)
        return;
    if (FAxisType == atDown && net->GetArcAxisCount() == 0)
        net->AddArcAxis();
    else if (FAxisType == atLeft && net->GetRadialAxisCount() == 0)
        net->AddRadialAxis();
}

std::string TCaAxisList::NextAxisNo(double Position)
{
    std::string candidate = IsLeftRight() ? "A" : "1";
    std::string opposite;
    GetOppositeAxisNoAt(opposite, Position);
    if (!opposite.empty())
        return opposite;
    for (int i = GetCount() - 2; i >= 0; --i) {
        const TCaBaseAxis* axis = AxisAt(i);
        const std::string next = axis ? IncAxisNo(axis->GetAxisNo()) : std::string();
        if (!next.empty()) {
            candidate = next;
            break;
        }
    }
    while (IndexOfAxisNo(candidate) >= 0 || (FOppositeList && FOppositeList->IndexOfAxisNo(candidate) >= 0)) {
        const std::string next = IncAxisNo(candidate);
        if (next.empty())
            break;
        candidate = next;
    }
    return candidate;
}

void TCaAxisList::Renumber(int Index, bool SubAxes)
{
    if (Index < 0 || Index >= GetCount())
        return;
    auto step = SubAxes ? IncAxisNoSkipIO : IncAxisNo;
    for (int i = Index; i < GetCount(); ++i) {
        TCaBaseAxis* axis = AxisAt(i);
        if (!axis || (!SubAxes && axis->GetNoRenumber()))
            continue;
        std::string opposite;
        GetOppositeAxisNoAt(opposite, axis->GetPosition());
        if (!opposite.empty()) {
            axis->SetAxisNo(opposite);
            continue;
        }
        bool first = true;
        auto borne = [&](const std::string& No) {
            return LastIndexOfAxisNoBefore(No, i) >= 0 || (FOppositeList && FOppositeList->IndexOfAxisNo(No) >= 0);
        };
        while (borne(axis->GetAxisNo())) {
            std::string number = SubAxes && first ? GetSubAxisNo(axis) : IncAxisNo(axis->GetAxisNo());
            first = false;
            for (int k = i - 1; number.empty() && k >= 0; --k)
                if (const TCaBaseAxis* earlier = AxisAt(k))
                    number = step(earlier->GetAxisNo());
            if (number.empty())
                number = axis->GetDefaultFirstAxisNo();
            axis->SetAxisNo(number);
        }
    }
}

void TCaAxisList::RenumberFrom(int Index) { Renumber(Index, false); }

void TCaAxisList::RenumberSubAxesFrom(int Index) { Renumber(Index, true); }

std::string TCaAxisList::GetSubAxisNo(TCaBaseAxis* Axis)
{
    const TCaBaseAxis* next = Axis ? Axis->GetNextAxis() : nullptr;
    if (!next || next->GetAxisNo().empty())
        return {};
    const std::string number = Axis->GetAxisNo();
    const std::size_t slash = number.find('/');
    if (slash == std::string::npos)
        return "1/" + number;
    const std::string head = number.substr(0, slash);
    const std::string rest = number.substr(slash);
    const bool digits = !head.empty() && head.find_first_not_of("0123456789") == std::string::npos;
    return digits ? IncAxisNo(head) + rest : "1/" + head + rest;
}

double TCaAxisList::GetTotalLength() const
{
    double total = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaBaseAxis* axis = AxisAt(i))
            total += axis->GetAxisInterVal();
    return total;
}

std::string TCaAxisList::GetAxisNoAt(double Position) const
{
    double position = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TCaBaseAxis* axis = AxisAt(i);
        if (!axis)
            continue;
        position += axis->GetAxisInterVal();
        if (position == Position)
            return axis->GetAxisNo();
        if (position > Position)
            return {};
    }
    return {};
}

int TCaAxisList::IndexOfAxisNo(std::string_view No) const { return IndexOfOtherAxisNo(nullptr, No); }

int TCaAxisList::IndexOfOtherAxisNo(TCaBaseAxis* Axis, std::string_view No) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaBaseAxis* axis = AxisAt(i); axis && axis != Axis && axis->GetAxisNo() == No)
            return i;
    return -1;
}

int TCaAxisList::LastIndexOfAxisNoBefore(std::string_view No, int Bound) const
{
    for (int i = std::min(Bound, GetCount()) - 1; i >= 0; --i)
        if (const TCaBaseAxis* axis = AxisAt(i); axis && axis->GetAxisNo() == No)
            return i;
    return -1;
}

double TCaAxisList::GetNearestDistance(const GPointF& P) const
{
    double best = 2147483647;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAxis* axis = AxisAt(i);
        if (!axis)
            continue;
        GPointF foot;
        const double d = GetPointSegmentDistance(
            P, {axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()}, foot);
        best = std::min(best, d);
    }
    return best;
}

bool TCaAxisList::FindAxisOfSegment(const GLineSeg& Segment, std::string& IDPath) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseAxis* axis = AxisAt(i); axis && axis->IsSegmentOnAxis(Segment, IDPath))
            return true;
    return false;
}

TCaBaseAxis* TCaAxisList::FindAxisAt(double X, double Y, double Zoom) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseAxis* axis = AxisAt(i); axis && axis->HitTest(X, Y, Zoom))
            return axis;
    return nullptr;
}

TCaBaseAxis* TCaAxisList::SelectAxisAt(double X, double Y, double Zoom)
{
    TCaBaseAxis* axis = FindAxisAt(X, Y, Zoom);
    if (axis)
        axis->SetSelected(true);
    return axis;
}

void TCaAxisList::ClearSelection()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseAxis* axis = AxisAt(i); axis && axis->GetSelected())
            axis->SetSelected(false);
}

void TCaAxisList::DumpAxes(std::vector<std::string>& Lines) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaBaseAxis* axis = AxisAt(i))
            axis->DumpTo(Lines);
}

bool TCaAxisList::CheckAxisNo(TCaBaseAxis* Axis, std::string_view No, std::string& Message) const
{
    const std::string no(No);
    if (IndexOfOtherAxisNo(Axis, No) >= 0 || (FOppositeList && FOppositeList->IndexOfAxisNo(No) >= 0)) {
        Message = "轴线[" + no + "]已经出现在其它位置，请重新输入。";
        return false;
    }
    if (FOppositeList && Axis) {
        const std::string opposite = FOppositeList->GetAxisNoAt(Axis->GetPosition());
        if (!opposite.empty() && opposite != no) {
            Message = "轴线[" + no + "]与轴线[" + opposite + "]处于同一位置，轴号必须一致。";
            return false;
        }
    }
    return true;
}

bool TCaAxisList::CheckFirstAxisNo(std::string_view No, std::string& Message) const
{
    const std::string opposite = FOppositeList ? FOppositeList->GetAxisNoAt(0) : std::string();
    if (!opposite.empty() && opposite != No) {
        Message = "轴线[" + std::string(No) + "]与轴线[" + opposite + "]处于同一位置，轴号必须一致。";
        return false;
    }
    return true;
}

void TCaAxisList::LayoutAxes(TCaAxisPoint& InsertPoint, const TCaAxisNetRect& Extent, double AxisAngle,
                             double RotateAngle, double LengthUpDown, double LengthLeftRight)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseAxis* axis = AxisAt(i))
            axis->LayoutAt(InsertPoint, Extent, AxisAngle, RotateAngle, LengthUpDown, LengthLeftRight);
}

std::vector<TCaBaseAxis*> TCaAxisList::GetDrawnAxes() const
{
    std::vector<TCaBaseAxis*> axes;
    ICaAxisNetIntf* net = kvld::FindOwnerIntf<ICaAxisNetIntf>(GetOwner());
    if (GetCount() == 0 || !net || !net->HasAxes())
        return axes;
    const bool fullCircle = IsFullCircle(net);
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseAxis* axis = AxisAt(i);
        if (!axis || (fullCircle && i == GetCount() - 1 && dynamic_cast<TCaRadialLineAxis*>(axis)))
            continue;
        axes.push_back(axis);
    }
    return axes;
}

bool TCaAxisList::IsShowAxisNo() const
{
    ICaAxisNetIntf* net = kvld::FindOwnerIntf<ICaAxisNetIntf>(GetOwner());
    return net && HasAxisType(net->GetShowNoSet(), FAxisType);
}

std::string TCaAxisList::GetDimensionLineStyle() const
{
    ICaAxisNetIntf* net = kvld::FindOwnerIntf<ICaAxisNetIntf>(GetOwner());
    return net ? net->GetRemarkLineStyle() : "虚线";
}

kvld::TColor32 TCaAxisList::GetDimensionLineColor() const
{
    ICaAxisNetIntf* net = kvld::FindOwnerIntf<ICaAxisNetIntf>(GetOwner());
    return net ? net->GetRemarkLineColor() : 0xFF007F00;
}

bool TCaAxisList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemList::DispatchMessage(Message);
    const int state = GetProjectState();
    const TCalcInfo* info = Message.CalcInfo;
    if ((state == 0 || state == 5) && info && info->Direction == cdUpward && FOwner && FOwner != info->Sender)
        ForwardChangeNotify(FOwner, this, cdUpward, info->Source, static_cast<int>(Message.WParam));
    return true;
}

int TCaAxisList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = ElementNameOr("AxisList");
    std::string head = "<" + name;
    AppendAttr(head, "ID", std::to_string(GetIDValue()));
    head += '>';
    WriteText(Stream, head);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "Axis");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaAxisList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        SetID(kvld::RequiredIDAttr(Attributes));
        RegisterIDPath();
    } else if (kvld::SameText(Name, "Axis")) {
        std::string className;
        if (!Attributes.TryGetValue("ClassName", className))
            return saxContinue;
        TCaBaseAxis* axis = CreateAxis(className);
        if (!axis)
            return saxContinue;
        axis->SetOwner(this);
        Add(axis);
        TObject* none = nullptr;
        axis->StartElement({}, Attributes, none);
        Child = axis;
    }
    return saxContinue;
}

int TCaAxisList::EndElement(std::string_view Name, int& Action)
{
    for (std::string_view name : {"AxisList", "LeftAxisList", "DownAxisList", "RightAxisList", "UpAxisList"})
        if (kvld::SameText(Name, name)) {
            Action = saxActionPop;
            break;
        }
    return saxContinue;
}
