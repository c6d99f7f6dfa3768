// The atlas value editor's window: the box shows the text's value with "@" for
// "-", Enter hides it and hiding writes the value back.
#include "Forms/ShapeEditor/fmAtlasEdit.h"

#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/ShapeEditor/kvldAtlasPictureText.h"
#include "Platform/Core/kvldClassInfo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(AtlasEditForm, EnterHidesAndWritesBack)
{
    auto component = kvld::MakeObject<TCaManualInputComp>();
    kvld::TAtlasPictureText text{kvld::TAtlasPictureText::TKind::Text, 5, "可编辑", "Null", {}};
    TfrmAtlasEdit form;
    std::vector<TfrmAtlasEdit*> changed;
    form.OnValueChanged = [&](TfrmAtlasEdit* Sender) { changed.push_back(Sender); };
    ASSERT_TRUE(form.BeginEdit(&text, component.get()));
    EXPECT_EQ(form.edtValue->text().toStdString(), "");
    form.show();
    form.edtValue->setText("a-10");
    EXPECT_EQ(form.edtValue->text().toStdString(), "a@10");
    QTest::keyClick(form.edtValue, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(text.FText, "A@10");
    EXPECT_EQ(changed, std::vector<TfrmAtlasEdit*>{&form});
}
