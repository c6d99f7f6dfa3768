#include "Forms/Common/kvldFormRows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace kvld {

QComboBox* NamedComboBox(QWidget* Parent, const char* Name, const std::vector<std::string>& Items, bool Editable)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(Name);
    box->setEditable(Editable);
    for (const std::string& item : Items)
        box->addItem(QString::fromStdString(item));
    return box;
}

QLabel* AddStarredRow(QFormLayout& Form, QWidget* Parent, const char* Caption, QWidget* Field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(Field, 1);
    auto* star = new QLabel("*", Parent);
    row->addWidget(star);
    Form.addRow(QString::fromUtf8(Caption), row);
    return star;
}

} // namespace kvld
