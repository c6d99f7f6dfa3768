/*
 * Lets the recognition command drive the form through the IZCTSteelInfoForm interface. The
 * installed factory makes one link per command, and the link passes calls on to a form held by
 * TLazyToolForm.
 */
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfoLink.h"

#include "BusiModel/Commands/PillarConversion/kvldZCTSteelInfo.h"
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfo.h"
#include "Forms/DrawingBoard/kvldLazyToolForm.h"

#include <memory>
#include <utility>

namespace kvld {

namespace {

class TZCTSteelInfoFormLink final : public IZCTSteelInfoForm {
public:
    // The callback hands the command to a form that has been made. Command is captured by
    // reference and so must outlive the link.
    TZCTSteelInfoFormLink(IZCTSteelInfoCommand& Command, std::function<QWidget*()> Parent)
        : FForm(std::move(Parent), [&Command](TfrmDistinguishZCTSteelInfo& Made) { Made.SetCommand(&Command); })
    {
    }

    void Show() override { FForm.Show(); }
    void Hide() override { FForm.Hide(); }
    bool IsShown() const override { return FForm.IsShown(); }
    bool ValidateInput() override { return FForm.Get().ValidateInput(); }
    TZCTSteelTexts GetTexts() const override
    {
        TfrmDistinguishZCTSteelInfo& form = FForm.Get();
        // Fetches what is in the boxes first; Texts alone may be older than the last typing.
        form.ReadTexts();
        return form.Logic().Texts;
    }
    void SetTexts(const TZCTSteelTexts& Texts) override
    {
        TfrmDistinguishZCTSteelInfo& form = FForm.Get();
        // The logic takes the texts before ShowTexts, which fills the boxes from it.
        form.Logic().Texts = Texts;
        form.ShowTexts();
    }

private:
    TLazyToolForm<TfrmDistinguishZCTSteelInfo> FForm;
};

} // namespace

void InstallZCTSteelInfoForm(std::function<QWidget*()> Parent)
{
    SetZCTSteelInfoFormFactory([Parent = std::move(Parent)](IZCTSteelInfoCommand& Command) {
        // Parent is copied, not moved, because the factory can be called once for each new
        // command.
        return std::make_unique<TZCTSteelInfoFormLink>(Command, Parent);
    });
}

} // namespace kvld
