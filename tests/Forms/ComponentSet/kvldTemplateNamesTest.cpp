// The checks of the template target and rename dialogs, and the dialogs'
// trimming of the names typed.
#include "Forms/ComponentSet/kvldTemplateNames.h"

#include "Forms/ComponentSet/fmNewSysCompSetTemplate.h"
#include "Forms/ComponentSet/fmRenameTemp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// "Beam" serves the checks that ignore case, "柱模板" those with names outside ASCII.
const std::vector<std::string> kNames{"柱模板", "Beam"};

TEST(TemplateNames, TheExportTargetRefusesDuplicatesBadNamesAndNoChoice)
{
    // Chosen is an index into the template names, with -1 for no choice, and is what counts when
    // Existing is true. An empty Refusal means accepted; Name is then the trimmed or chosen name,
    // and stays empty on a refusal.
    struct TCase {
        bool Existing;
        const char* Text;
        int Chosen;
        const char* Refusal;
        const char* Name;
    };
    const TCase cases[] = {
        {false, "  新模板 ", -1, "", "新模板"},
        {false, " 柱模板 ", -1, "与已存在的构件库模板重名!", ""},
        {false, "   ", -1, "文件名非法!", ""},
        {false, "a/b", -1, "文件名非法!", ""},
        {false, "..", -1, "文件名非法!", ""},
        {true, "", -1, "请选择一个模板!", ""},
        {true, "", 1, "", "Beam"},
    };
    for (const TCase& c : cases) {
        // Declared inside the loop so that a name accepted in one case cannot show up in the next.
        std::string name;
        EXPECT_EQ(kvld::CheckExportTarget(c.Existing, c.Text, c.Chosen, kNames, name), c.Refusal) << c.Text;
        EXPECT_EQ(name, c.Name) << c.Text;
    }
    std::string name;
    // Index 0 would be out of range in an empty list, so the missing templates have to be reported
    // before the choice is used.
    EXPECT_EQ(kvld::CheckExportTarget(true, "", 0, {}, name), "没有模板!");
}

TEST(TemplateNames, TheRenameChecksInOrderOnTheGbkBytes)
{
    struct TCase {
        const char* Text;
        const char* Refusal;
    };
    // " beam " meets "Beam" once trimmed and compared without case. A dot is refused at the end of
    // a name but allowed within it, as "a." and "a.b" show. The emoji has no GBK form at all.
    const TCase cases[] = {
        {" beam ", "模板名称重复！"},
        {"", "模板名称不能为空，请补充！"},
        {"a.", "模板名称中含有非法字符！"},
        {"a.b", ""},
        {"a^", "模板名称中含有非法字符！"},
        {"a`", "模板名称中含有非法字符！"},
        {"a<b", "模板名称中含有非法字符！"},
        {"模板😀", "模板名称中含有非法字符！"},
        {"乗", ""}, // its second GBK byte is a backslash
        {"柱模板2", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::CheckTemplateRename(c.Text, kNames), c.Refusal) << c.Text;
}

TEST(TemplateNames, TheDialogsTrimTheNamesAndSwitchTheirBoxes)
{
    TfrmRenameTemp rename;
    rename.Setup("Beam", kNames);
    EXPECT_EQ(rename.edtPageName->text().toStdString(), "Beam");
    rename.edtPageName->setText("  beam  ");
    rename.btnOK->click();
    // The plain check above refuses "beam" against this same list. The dialog accepts it because
    // it knows from Setup that "Beam" is the template being renamed. A dialog not yet accepted has
    // the result 0, so Accepted proves the click went through.
    EXPECT_EQ(rename.result(), QDialog::Accepted) << "its own name in other case";
    EXPECT_EQ(rename.GetNewName(), "beam");

    TfrmNewSysCompSetTemplate target;
    target.SetTemplateNames(kNames);
    EXPECT_TRUE(target.IsNewTemplate());
    EXPECT_FALSE(target.cbbTemplateName->isEnabled());
    target.edtFileName->setText("x");
    // Switching to an existing template empties and disables the file name box, so the "x" typed
    // before cannot end up as the target; the name returned below is the one at index 0 of the
    // combo box.
    target.rbExisting->setChecked(true);
    EXPECT_TRUE(target.edtFileName->text().isEmpty());
    EXPECT_FALSE(target.edtFileName->isEnabled());
    target.cbbTemplateName->setCurrentIndex(0);
    target.btnOK->click();
    EXPECT_EQ(target.result(), QDialog::Accepted);
    EXPECT_EQ(target.GetTemplateName(), "柱模板");
}

} // namespace
