#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfoLink.h"

#include "BusiModel/Commands/PillarConversion/kvldZCTSteelInfo.h"
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfo.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

namespace kvld {

namespace {

class TZCTSteelInfoFormLink final : public IZCTSteelInfoForm {
public:
    TZCTSteelInfoFormLink(IZCTSteelInfoCommand& Command, std::function<QWidget*()> Parent)
        : FCommand(Command), FParent(std::move(Parent))
    {
    }
    ~TZCTSteelInfoFormLink() override
    {
        // Commands may outlive the application at the program's end.
        if (QCoreApplication::instance())
            delete FForm.data();
    }
    TZCTSteelInfoFormLink(const TZCTSteelInfoFormLink&) = delete;
    TZCTSteelInfoFormLink& operator=(const TZCTSteelInfoFormLink&) = delete;

    void Show() override
    {
        TfrmDistinguishZCTSteelInfo& form = Form();
        form.show();
        form.raise();
    }
    void Hide() override
    {
        if (FForm)
            FForm->hide();
    }
    bool IsShown() const override { return FForm && FForm->isVisible(); }
    bool ValidateInput() override { return Form().ValidateInput(); }
    TZCTSteelTexts GetTexts() const override
    {
        TfrmDistinguishZCTSteelInfo& form = Form();
        form.ReadTexts();
        return form.Logic().Texts;
    }
    void SetTexts(const TZCTSteelTexts& Texts) override
    {
        TfrmDistinguishZCTSteelInfo& form = Form();
        form.Logic().Texts = Texts;
        form.ShowTexts();
    }

private:
    TfrmDistinguishZCTSteelInfo& Form() const
    {
        if (!FForm) {
            auto* made = new TfrmDistinguishZCTSteelInfo(FParent ? FParent() : nullptr);
            made->SetCommand(&FCommand);
            FForm = made;
        }
        return *FForm;
    }

    IZCTSteelInfoCommand& FCommand;
    std::function<QWidget*()> FParent;
    mutable QPointer<TfrmDistinguishZCTSteelInfo> FForm;
};

} // namespace

void InstallZCTSteelInfoForm(std::function<QWidget*()> Parent)
{
    SetZCTSteelInfoFormFactory([Parent = std::move(Parent)](IZCTSteelInfoCommand& Command) {
        return std::make_unique<TZCTSteelInfoFormLink>(Command, Parent);
    });
}

} // namespace kvld
