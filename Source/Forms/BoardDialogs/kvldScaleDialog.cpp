/*
 * Holds the typed scale expression and decides whether the dialog may close with OK. Each edit
 * refreshes the value label, while the checks and GetScaleValue evaluate the stored text anew, so
 * the label is never read back as a number.
 */
#include "Forms/BoardDialogs/kvldScaleDialog.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Expression/unCalcObj.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace kvld {

namespace {

constexpr double kScaleBound = 1e10;

} // namespace

bool EvaluateScaleText(std::string_view Text, double& Value)
{
    // Cleared first so that Value is set before the calculator runs; a return code of 0 means
    // success.
    Value = 0;
    return SharedNumericCalcObj().Calculate(nullptr, Text, Value) == 0;
}

bool TScaleDialog::LoadSheet(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return false;
    FSheet = Sheet;
    FNumLabel = FNumText;
    FUnitText = Sheet->GetUnitCaption();
    return true;
}

void TScaleDialog::edtNumChange(std::string_view Text)
{
    FNumText = Text;
    double value = 0;
    FNumLabel = EvaluateScaleText(Text, value) ? FloatToStr(value) : "0";
}

bool TScaleDialog::edtNumKeyPress(char32_t Key)
{
    return !((Key >= U'A' && Key <= U'Z') || (Key >= U'a' && Key <= U'z'));
}

double TScaleDialog::GetScaleValue() const
{
    double value = 0;
    return EvaluateScaleText(FNumText, value) ? std::abs(value) : 0;
}

void TScaleDialog::Refuse(std::string_view Text, bool ClearText)
{
    ShowInformation(Text);
    // Goes through edtNumChange so that the value label follows the emptied text.
    if (ClearText)
        edtNumChange({});
    FFocusNum = true;
}

// Evaluation must succeed before the value is tested, and the range is tested on the signed value
// before a negative one is offered for confirmation. For example, 2-8 gives -6: the user is asked,
// and after agreeing GetScaleValue returns 6. The stored text itself keeps its sign.
void TScaleDialog::actOKExecute()
{
    FFocusNum = false;
    double value = 0;
    if (!EvaluateScaleText(FNumText, value))
        return Refuse("表达式不正确，比例尺值为0!", false);
    if (value == 0)
        return Refuse("比例尺不能为零!", false);
    if (const TCaShapeList* shapes = FSheet ? FSheet->GetShapeList() : nullptr; shapes && shapes->GetCount() > 0)
        return Refuse("图板上已有图形，不能再画比例尺!", true);
    if (value < -kScaleBound || value > kScaleBound)
        return Refuse("请输入[-10000000000, 10000000000]之间的有效值!", true);
    if (value < 0 &&
        !Notifier().ShowMessage(TMessageKind::Confirmation,
                                "比例尺值为负数，会取绝对值[" + FloatToStr(std::abs(value)) + "]，是否继续？", "提示")) {
        FFocusNum = true;
        return;
    }
    // Declining here ends without Ok and leaves the focus flag false, unlike declining the
    // negative value.
    if (FAllPages &&
        !Notifier().ShowMessage(TMessageKind::Confirmation,
                                "如果使用批量设置比例尺功能，可能会导致计算有问题，因为其他图纸的比例尺不一定都一致，确定吗？",
                                "提示"))
        return;
    FResult = TResult::Ok;
}

void TScaleDialog::FormKeyDown(int Key)
{
    if (Key == 13)
        actOKExecute();
}

} // namespace kvld
