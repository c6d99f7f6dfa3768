// The axis-net definition's checks and edits of a net's sides, name and
// rotation. A spacing belongs to the axis that follows it: a row shows an
// axis and the spacing after it.
#include "Forms/AxisNet/kvldCreateAxisNet.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Expression/unCalcObj.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/AxisNet/kvldAxisNetInfo.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldUtf16.h"

#include <cmath>
#include <string>

namespace kvld {

namespace {

constexpr std::uint32_t kCommandSpace = 1;
constexpr double kFullCircle = 360;
constexpr std::string_view kArcTotalMessage = "弧形轴网开间和必须在(0,360)度之间";

// Compares the reported class name exactly, so a derived class that reports its own name does not
// match its base here.
bool IsClass(const TCaBaseAxisNet& Net, std::string_view Name) { return std::string_view(Net.ClassName()) == Name; }

bool IsArc(const TCaBaseAxisNet& Net) { return IsClass(Net, "TCaArcAxisNet"); }

TCaBaseAxis* AxisAt(TCaAxisList& List, int Index)
{
    // Out-of-range indexes give null, which lets callers ask for Row + 1 without a test: on a side
    // of 3 axes, row 2 has no successor because index 3 is refused.
    return Index >= 0 && Index < List.GetCount() ? dynamic_cast<TCaBaseAxis*>(List.GetItem(Index)) : nullptr;
}

// One undo step around an edit, committed however it ends.
class TEditStep {
public:
    explicit TEditStep(std::string_view Caption)
    {
        TCaUndoRedoManager::GetInstance().BeginTransaction(Caption, kCommandSpace);
    }
    // Runs on every way out of the scope, early returns included, so each BeginTransaction gets
    // its commit. It must name the same command space as the constructor.
    ~TEditStep() { TCaUndoRedoManager::GetInstance().CommitTransaction(kCommandSpace); }
    // A copy would commit the same transaction a second time.
    TEditStep(const TEditStep&) = delete;
    TEditStep& operator=(const TEditStep&) = delete;
};

} // namespace

std::string_view TCreateAxisNet::AxisClassFor(const TCaBaseAxisNet& Net, int Side)
{
    // Side 0 of an arc net is measured in degrees and gets radial lines; its other sides hold
    // arcs. All other nets use straight axes on every side.
    if (IsArc(Net))
        return Side == 0 ? "TCaRadialLineAxis" : "TCaArcLineAxis";
    return "TCaBeeLineAxis";
}

TCreateAxisNet::TSideLook TCreateAxisNet::SideLook(const TCaBaseAxisNet* Net, int Side)
{
    TSideLook look;
    look.CommonValues = kMillimetreValues;
    // No net, or one that is not an arc net, keeps the millimetre look with all tabs shown.
    if (!Net || !IsArc(*Net))
        return look;
    look.UpperSidesShown = false;
    if (Side == 0) {
        look.Caption = "角度";
        look.Unit = "(°)";
        look.CommonValues = kDegreeValues;
    } else if (Side == 1) {
        look.Caption = "弧距";
    }
    return look;
}

bool TCreateAxisNet::NetEntryText(const TCaBaseAxisNet& Net, std::string& Text)
{
    std::string_view kind;
    if (IsClass(Net, "TCaArcAxisNet"))
        kind = " (圆弧轴网)";
    else if (IsClass(Net, "TCaOrthoAxisNet"))
        kind = " (正交轴网)";
    else if (IsClass(Net, "TCaHeteroAxisNet"))
        kind = " (斜交轴网)";
    else
        return false;
    Text = Net.GetName() + std::string(kind);
    return true;
}

std::vector<TCreateAxisNet::TNetEntry> TCreateAxisNet::NetEntries(const TCaAxisNetList& List, int& Selected,
                                                                   bool& HasAssistant)
{
    std::vector<TNetEntry> entries;
    Selected = -1;
    HasAssistant = false;
    const TCaBaseAxisNet* current = List.GetCurrentAxisNet();
    bool currentPassed = false;
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* net = dynamic_cast<TCaBaseAxisNet*>(List.GetItem(i));
        if (!net)
            continue;
        if (IsClass(*net, "TCaAssistantAxisNet"))
            HasAssistant = true;
        TNetEntry entry;
        entry.Net = net;
        if (NetEntryText(*net, entry.Text))
            entries.push_back(std::move(entry));
        // Selected follows the newest entry until the current net has been passed. For the list A,
        // assistant net (current), B, it is 0 after A, stays 0 at the assistant net because that
        // adds no entry, and is not moved by B. If the assistant net came first, it would be -1.
        if (current && !currentPassed) {
            Selected = static_cast<int>(entries.size()) - 1;
            currentPassed = net == current;
        }
    }
    // A current net that is not in the list never stops the running index, which would otherwise
    // end on the last entry.
    if (!current || !currentPassed)
        Selected = -1;
    return entries;
}

bool TCreateAxisNet::EvaluateEntry(std::string_view Text, double& Value, std::string& Message)
{
    Value = 0;
    // Calculate answers 0 for success; any other result is treated as a faulty expression.
    if (SharedNumericCalcObj().Calculate(nullptr, TrimText(Text), Value) != 0) {
        Message = "请输入正确的表达式！";
        return false;
    }
    // Rounded before the test for above 0, so 0.000001 becomes 0 and is refused instead of making
    // an axis without spacing.
    Value = RoundToDigit(Value, -5);
    if (Value <= 0) {
        Message = "请输入正确的表达式，值必须大于0！";
        return false;
    }
    return true;
}

bool TCreateAxisNet::EntryKeyAllowed(char32_t Key)
{
    // Only ASCII letters are held back. Digits, operators and brackets pass, and EvaluateEntry
    // judges the finished text.
    return !((Key >= U'A' && Key <= U'Z') || (Key >= U'a' && Key <= U'z'));
}

bool TCreateAxisNet::AddAxis(TCaBaseAxisNet* Net, int Side, int Row, double Value)
{
    return PutAxis(Net, Side, Row, Value, false);
}

bool TCreateAxisNet::InsertAxis(TCaBaseAxisNet* Net, int Side, int Row, double Value)
{
    return PutAxis(Net, Side, Row, Value, true);
}

bool TCreateAxisNet::PutAxis(TCaBaseAxisNet* Net, int Side, int Row, double Value, bool AfterSuccessor)
{
    if (Value <= 0)
        return false;
    if (!FList || FList->GetCount() == 0) {
        ShowInformation("请先新建一个轴网。");
        return false;
    }
    TCaAxisList* side = Net ? Net->GetAxisList(Side) : nullptr;
    if (!side)
        return false;
    if (auto* arc = dynamic_cast<TCaArcAxisNet*>(Net); arc && IsArc(*Net) && Side == 0) {
        // The rounded angle is both tested and stored, so the total checked here matches the
        // spacing handed to AddAxis. With 300 degrees in place, 70 gives 370 and is refused, while
        // 50 gives 350 and passes.
        Value = RoundToDigit(Value, -4);
        if (arc->GetTotalAngle() + Value > kFullCircle) {
            ShowInformation(kArcTotalMessage);
            return false;
        }
    }
    const int index = Row + 1;
    const TCaBaseAxis* selected = AxisAt(*side, Row);
    // Read before the side changes; it stays empty when Row has no axis, as on an empty side.
    const std::string number = selected ? selected->GetAxisNo() : std::string();
    TEditStep step(AfterSuccessor ? "插入轴线" : "添加轴线");
    // A spacing lies between two axes, so an empty side first needs one for the new axis to
    // follow. Both additions fall into the same undo step.
    if (side->GetCount() == 0)
        side->AddFirstAxis(AxisClassFor(*Net, Side));
    // On a side of 3 axes with row 0 selected, adding uses position 1 and inserting position 2.
    // With the last row selected, inserting would give 4 and is cut to the count, 3, the same
    // place as adding.
    side->AddAxis(AxisClassFor(*Net, Side), FloatToStr(Value), number,
                  std::min(AfterSuccessor ? index + 1 : index, side->GetCount()));
    return true;
}

bool TCreateAxisNet::DeleteAxis(TCaBaseAxisNet* Net, int Side, int Row)
{
    TCaAxisList* side = Net ? Net->GetAxisList(Side) : nullptr;
    TCaBaseAxis* axis = side ? AxisAt(*side, Row) : nullptr;
    if (!axis)
        return false;
    TEditStep step("删除轴线");
    // The row goes together with the spacing after it. With spacings 3000 and 2000 around the
    // deleted axis, the successor takes over 3000 and the 2000 disappears. Value and expression
    // are copied together so that they agree, and before Remove, after which the axis is not
    // touched.
    if (TCaBaseAxis* next = AxisAt(*side, Row + 1)) {
        next->SetAxisInterVal(axis->GetAxisInterVal());
        next->SetAxisInterExpr(axis->GetAxisInterExpr());
    }
    side->Remove(axis);
    return true;
}

bool TCreateAxisNet::CheckSpacing(TCaBaseAxisNet& Net, int Side, TCaBaseAxis* Next, std::string_view Text)
{
    double value = 0;
    if (!TryStrToFloat(Text, value)) {
        ShowInformation("表达式值应为大于0的数值！");
        return false;
    }
    if (value <= 0) {
        ShowInformation("表达式值应不为空或大于0！");
        return false;
    }
    auto* arc = dynamic_cast<TCaArcAxisNet*>(&Net);
    // The typed angle replaces the successor's, so the old one is taken off first: a total of 300
    // with 60 replaced by 100 gives 340 and passes, by 130 gives 370 and is refused. Without a
    // successor the value comes on top of the total.
    if (arc && IsArc(Net) && Side == 0 &&
        arc->GetTotalAngle() + value - (Next ? Next->GetAxisInterVal() : 0) > kFullCircle) {
        ShowInformation(kArcTotalMessage);
        return false;
    }
    return true;
}

bool TCreateAxisNet::CheckAxisNo(TCaAxisList& Side, TCaBaseAxis* Axis, std::string_view Text)
{
    if (Text.empty()) {
        ShowInformation("轴号不能为空。");
        return false;
    }
    if (Utf8ToUtf16(Text).size() >= 11) {
        ShowInformation("轴号字符长度请控制在10个字符之内。");
        return false;
    }
    std::string message;
    // Retyping the axis's own number is accepted without asking the side. A null Axis takes the
    // check for a first axis, which is what EditCell passes for an empty side.
    const bool accepted = Axis ? Axis->GetAxisNo() == Text || Side.CheckAxisNo(Axis, Text, message)
                               : Side.CheckFirstAxisNo(Text, message);
    if (!accepted)
        ShowInformation(message);
    return accepted;
}

bool TCreateAxisNet::EditCell(TCaBaseAxisNet* Net, int Side, int Row, std::string_view Field, std::string_view Text)
{
    TCaAxisList* side = Net ? Net->GetAxisList(Side) : nullptr;
    if (!side)
        return false;
    const std::string text(TrimText(Text));
    const bool number = Field == "AxisNo";
    TCaBaseAxis* axis = AxisAt(*side, Row);
    TCaBaseAxis* next = AxisAt(*side, Row + 1);
    // The checks come before the undo step is opened, so a refused text records nothing.
    if (number ? !CheckAxisNo(*side, side->GetCount() > 0 ? axis : nullptr, text)
               : !CheckSpacing(*Net, Side, next, text))
        return false;
    TEditStep step(number ? "编辑轴号" : "编辑轴距");
    const std::string_view axisClass = AxisClassFor(*Net, Side);
    if (side->GetCount() == 0) {
        if (number) {
            if (TCaBaseAxis* first = side->AddFirstAxis(axisClass))
                first->SetAxisNo(text);
        } else {
            side->AddAxis(axisClass, text, "", -1);
        }
        return true;
    }
    if (!axis)
        return false;
    if (number) {
        axis->SetAxisNo(text);
    } else if (next) {
        // The spacing shown in this row is stored on the successor, hence next and not axis.
        next->SetAxisInterExpr(text);
        side->RenumberFrom(0);
    } else {
        // The last row holds no spacing: the value is the spacing of a new
        // axis after it.
        side->AddAxis(axisClass, text, "", -1);
    }
    return true;
}

bool TCreateAxisNet::ModifyInfo(TCaBaseAxisNet* Net, std::string_view Name, std::string_view Rotation)
{
    if (!Net) {
        ShowInformation("请先选择轴网。");
        return false;
    }
    // The checks of the net-information prompt, without its test for a
    // new net's name: here the net itself bears its name.
    TAxisNetInfo info;
    // The mode stays None and no axis angle is required, so Validate looks only at the name and
    // the rotation.
    info.SetNameText(Name);
    info.SetRotationText(Rotation);
    std::string message;
    TAxisNetInfo::TField field = TAxisNetInfo::TField::None;
    auto refuse = [](std::string_view Message) {
        ShowInformation(Message);
        return false;
    };
    if (!info.Validate(message, field))
        return refuse(message);
    const std::string name = info.GetNetName();
    const double angle = info.GetRotation();
    // The net itself is left out of the search, so it can keep its name while only its rotation
    // changes.
    if (FList && FList->FindOtherNetByName(Net, name) >= 0)
        return refuse("该轴网名称已存在，不能重复。");
    // The trimmed name is compared, so blanks added around it are no change.
    if (name == Net->GetName() && angle == Net->GetRotateAngle())
        return true;
    TEditStep step("修改轴网信息");
    Net->SetName(name);
    Net->SetRotateAngle(angle);
    return true;
}

} // namespace kvld
