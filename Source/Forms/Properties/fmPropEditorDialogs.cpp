#include "Forms/Properties/fmPropEditorDialogs.h"

#include "Forms/ShapeEditor/fmSelectPictureSetNo.h"

#include <QPointer>
#include <QWidget>

namespace {

class TPropEditorDialogs final : public kvld::IPropEditorDialogs {
public:
    explicit TPropEditorDialogs(QWidget* Owner) : FOwner(Owner) {}

    std::optional<kvld::THoopTypeChoice> HoopSteelSetting(std::string_view, std::string_view) override { return {}; }
    std::optional<kvld::THoopLimbsChoice> ChooseHoopSteel(std::string_view, int, int) override { return {}; }
    std::optional<int> SelectLimbs(std::string_view, int) override { return {}; }
    std::unique_ptr<kvld::ISectionEditor> CreateSectionEditor() override { return nullptr; }

    std::optional<TCaPictureSet*> SelectPictureSetNo(std::string_view Category, std::string_view SubClass,
                                                     std::string_view AtlasName, std::string_view ShapeName) override
    {
        TFrmSelectPictureSetNo dialog(FOwner ? FOwner->window() : nullptr);
        dialog.SetFilter(Category, SubClass, ShapeName, AtlasName);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.GetSelectedSet();
    }

private:
    QPointer<QWidget> FOwner;
};

} // namespace

std::unique_ptr<kvld::IPropEditorDialogs> MakePropEditorDialogs(QWidget* Owner)
{
    return std::make_unique<TPropEditorDialogs>(Owner);
}
