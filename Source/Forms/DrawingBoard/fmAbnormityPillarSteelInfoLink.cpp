/*
 * Connects the pillar recognition command with its form by acting as the form towards the command
 * and as the command towards the form. Calls from the command reach the form's texts and
 * visibility, and the form's confirm or cancel comes back through Execute and Finish. The form is
 * held by a lazy holder, so code that only reads must cope with there being none. Installing
 * registers a factory that makes one such link per request.
 */
#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfoLink.h"

#include "BusiModel/Commands/PillarConversion/kvldPillarAttributes.h"
#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfo.h"

#include "Forms/DrawingBoard/kvldLazyToolForm.h"

#include <memory>
#include <utility>

namespace kvld {

namespace {

// The form's texts and the command's are one array in the same order.
static_assert(static_cast<std::size_t>(TAbnormityPillarSteelInfo::fdCount) == paCount);

class TPillarAttributeFormLink final : public IPillarAttributeForm, public IPillarSteelInfoCommand {
public:
    TPillarAttributeFormLink(IPillarAttributeCommand& Command, std::function<QWidget*()> Parent)
        : FCommand(Command),
          FForm(std::move(Parent), [this](TfrmAbnormityPillarSteelInfo& Made) { Made.SetCommand(this); })
    {
    }

    // IPillarAttributeForm
    void Show() override { FForm.Show(); }
    void Hide() override { FForm.Hide(); }
    bool IsShown() const override { return FForm.IsShown(); }
    TPillarAttributeTexts GetTexts() const override
    {
        TPillarAttributeTexts texts;
        // Asks for an existing form only, so reading creates none and gives empty texts instead.
        TfrmAbnormityPillarSteelInfo* form = FForm.Existing();
        if (!form)
            return texts;
        // What the user typed is only in the boxes until this call, so it must come before the
        // copy.
        form->ReadTexts();
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = form->Logic().Texts[i];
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
        // Starting at paSize spares the name in front of it, so the name that was not found stays
        // for correction.
        for (std::size_t i = paSize; i < paCount; ++i)
            Form().Logic().Texts[i].clear();
    }
    void Execute() override { FCommand.RunConfirmed(); }
    void Finish() override { FCommand.CloseByForm(); }

private:
    TfrmAbnormityPillarSteelInfo& Form() const { return FForm.Get(); }

    // Borrowed, so the command must outlive the link.
    IPillarAttributeCommand& FCommand;
    TLazyToolForm<TfrmAbnormityPillarSteelInfo> FForm;
};

} // namespace

void InstallPillarAttributeForm(std::function<QWidget*()> Parent)
{
    // The factory keeps its own Parent and copies it into each link, since it can be called more
    // than once.
    SetPillarAttributeFormFactory([Parent = std::move(Parent)](IPillarAttributeCommand& Command) {
        return std::make_unique<TPillarAttributeFormLink>(Command, Parent);
    });
}

// An empty function takes the factory's place, and links already handed out are not touched.
void UninstallPillarAttributeForm() { SetPillarAttributeFormFactory({}); }

} // namespace kvld
