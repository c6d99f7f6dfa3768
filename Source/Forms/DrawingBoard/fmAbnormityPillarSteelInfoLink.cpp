#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfoLink.h"

#include "BusiModel/Commands/PillarConversion/kvldPillarAttributes.h"
#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfo.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

namespace kvld {

namespace {

// The form's texts and the command's are one array in the same order.
static_assert(static_cast<std::size_t>(TAbnormityPillarSteelInfo::fdCount) == paCount);

class TPillarAttributeFormLink final : public IPillarAttributeForm, public IPillarSteelInfoCommand {
public:
    TPillarAttributeFormLink(IPillarAttributeCommand& Command, std::function<QWidget*()> Parent)
        : FCommand(Command), FParent(std::move(Parent))
    {
    }
    ~TPillarAttributeFormLink() override
    {
        // Commands may outlive the application at the program's end.
        if (QCoreApplication::instance())
            delete FForm.data();
    }
    TPillarAttributeFormLink(const TPillarAttributeFormLink&) = delete;
    TPillarAttributeFormLink& operator=(const TPillarAttributeFormLink&) = delete;

    // IPillarAttributeForm
    void Show() override
    {
        TfrmAbnormityPillarSteelInfo& form = Form();
        form.show();
        form.raise();
    }
    void Hide() override
    {
        if (FForm)
            FForm->hide();
    }
    bool IsShown() const override { return FForm && FForm->isVisible(); }
    TPillarAttributeTexts GetTexts() const override
    {
        TPillarAttributeTexts texts;
        if (!FForm)
            return texts;
        FForm->ReadTexts();
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = FForm->Logic().Texts[i];
        return texts;
    }
    void SetTexts(const TPillarAttributeTexts& Texts) override
    {
        TfrmAbnormityPillarSteelInfo& form = Form();
        for (std::size_t i = 0; i < Texts.size(); ++i)
            form.Logic().Texts[i] = Texts[i];
        form.ShowTexts();
    }
    void Confirm() override { Form().btnOKClick(); }

    // IPillarSteelInfoCommand
    bool IsByName() const override { return FCommand.IsByName(); }
    bool FindPillarByName(std::string_view Name) override { return FCommand.FindPillarByName(Name); }
    // The form shows its own texts next: the boxes it holds are emptied there.
    void ClearFields() override
    {
        for (std::size_t i = paSize; i < paCount; ++i)
            Form().Logic().Texts[i].clear();
    }
    void Execute() override { FCommand.RunConfirmed(); }
    void Finish() override { FCommand.CloseByForm(); }

private:
    TfrmAbnormityPillarSteelInfo& Form() const
    {
        if (!FForm) {
            auto* made = new TfrmAbnormityPillarSteelInfo(FParent ? FParent() : nullptr);
            made->SetCommand(const_cast<TPillarAttributeFormLink*>(this));
            FForm = made;
        }
        return *FForm;
    }

    IPillarAttributeCommand& FCommand;
    std::function<QWidget*()> FParent;
    mutable QPointer<TfrmAbnormityPillarSteelInfo> FForm;
};

} // namespace

void InstallPillarAttributeForm(std::function<QWidget*()> Parent)
{
    SetPillarAttributeFormFactory([Parent = std::move(Parent)](IPillarAttributeCommand& Command) {
        return std::make_unique<TPillarAttributeFormLink>(Command, Parent);
    });
}

void UninstallPillarAttributeForm() { SetPillarAttributeFormFactory({}); }

} // namespace kvld
