#include "Forms/Properties/fmPropEditorDialogs.h"

#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/fmHoopSteelSetting.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/ShapeEditor/fmSectionEdit.h"
#include "Forms/ShapeEditor/fmSelectPictureSetNo.h"

#include "Platform/Graphics/kvldColorConvert.h"

#include <QColorDialog>
#include <QPointer>
#include <QWidget>

namespace {

// "截面编辑", kept by the grid frame and shown without blocking. The window
// belongs to the owner's window; whichever goes first frees it.
class TSectionEditor final : public kvld::ISectionEditor {
public:
    explicit TSectionEditor(QWidget* Owner) : FForm(new TfrmSectionEdit(Owner))
    {
        FForm->setModal(false);
        QObject::connect(FForm.data(), &QDialog::rejected, FForm.data(), [this] {
            if (OnCancelled)
                OnCancelled();
        });
    }
    ~TSectionEditor() override { delete FForm.data(); }
    TSectionEditor(const TSectionEditor&) = delete;
    TSectionEditor& operator=(const TSectionEditor&) = delete;

    bool Setup(TCaBaseComponent* Target, bool Edit) override { return FForm && FForm->LoadComponent(Target, Edit); }
    void Show() override
    {
        if (!FForm)
            return;
        FForm->show();
        FForm->raise();
        FForm->activateWindow();
    }
    bool ShowModal() override
    {
        if (!FForm)
            return false;
        const int result = FForm->exec();
        // Shown without blocking again for the grids that keep it open.
        FForm->setModal(false);
        return result == QDialog::Accepted;
    }
    // Hidden, not closed: closing would write the section's bars back once more.
    void Hide() override
    {
        if (FForm && FForm->isVisible())
            FForm->hide();
    }

private:
    QPointer<TfrmSectionEdit> FForm;
};

class TPropEditorDialogs final : public kvld::IPropEditorDialogs {
public:
    explicit TPropEditorDialogs(QWidget* Owner) : FOwner(Owner) {}

    std::optional<kvld::THoopTypeChoice> HoopSteelSetting(std::string_view Category, std::string_view SubClass) override
    {
        TFrmHoopSteelSetting dialog(Window());
        dialog.SetCompCategory(Category);
        dialog.SetCompSubClass(SubClass);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return kvld::THoopTypeChoice{dialog.SelectedSteelIndex()};
    }
    std::optional<kvld::THoopLimbsChoice> ChooseHoopSteel(std::string_view Limbs, int BFigure, int HFigure) override
    {
        TFrmChooseHoopSteel dialog(Window());
        dialog.InitChoice(Limbs, BFigure, HFigure);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return kvld::THoopLimbsChoice{dialog.Limbs(), dialog.GetSteelLimbs(), dialog.GetBSideIndex(),
                                      dialog.GetHSideIndex()};
    }

    std::optional<int> SelectLimbs(std::string_view Limbs, int BFigure) override
    {
        TFrmSelectLimbs dialog(Window());
        dialog.ShowLimbLayouts(Limbs, BFigure);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.GetSelectedLayoutNo();
    }
    std::unique_ptr<kvld::ISectionEditor> CreateSectionEditor() override
    {
        return std::make_unique<TSectionEditor>(Window());
    }

    std::optional<TCaPictureSet*> SelectPictureSetNo(std::string_view Category, std::string_view SubClass,
                                                     std::string_view AtlasName, std::string_view ShapeName) override
    {
        TFrmSelectPictureSetNo dialog(Window());
        dialog.SetFilter(Category, SubClass, ShapeName, AtlasName);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.GetSelectedSet();
    }

private:
    QWidget* Window() const { return FOwner ? FOwner->window() : nullptr; }

    QPointer<QWidget> FOwner;
};

} // namespace

std::unique_ptr<kvld::IPropEditorDialogs> MakePropEditorDialogs(QWidget* Owner)
{
    return std::make_unique<TPropEditorDialogs>(Owner);
}

bool kvld::ChooseShapeColour(QWidget* Parent, int& Colour)
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgba(Color32(static_cast<TColor>(Colour))),
                                                 Parent ? Parent->window() : nullptr, QString::fromUtf8("颜色"));
    if (!chosen.isValid())
        return false;
    Colour = static_cast<int>(WinColor(chosen.rgba()));
    return true;
}
