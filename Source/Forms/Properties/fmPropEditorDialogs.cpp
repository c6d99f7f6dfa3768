#include "Forms/Properties/fmPropEditorDialogs.h"

#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/fmHoopSteelSetting.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/ShapeEditor/fmSelectPictureSetNo.h"

#include <QPointer>
#include <QWidget>

namespace {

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
    std::unique_ptr<kvld::ISectionEditor> CreateSectionEditor() override { return nullptr; }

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
