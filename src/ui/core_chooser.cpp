// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/core_chooser.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "classic/main_form.h"
#include "classic/catalogue_form.h"
#include "ui/window_language.h"

namespace korvellan {

namespace {

// Unit text with the locale's separator: 1.23 → "1,23".
QString Number(double value, int decimals, char separator) {
  QString text = QString::number(value, 'f', decimals);
  text.replace('.', QChar(separator));
  return text;
}

}  // namespace

const char* const TCore_chooser::Own_core_caption =
    QT_TRANSLATE_NOOP("korvellan::TCore_chooser", "свой");

TCore_chooser::TCore_chooser(QWidget* parent) : QWidget(parent) {
  setObjectName("Core_chooser");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* row = new QHBoxLayout();
  auto* caption = new QLabel(tr("Типоразмер:"), this);
  row->addWidget(caption);
  Combo = new QComboBox(this);
  Combo->setObjectName("Core_list");
  Combo->setEditable(true);
  Combo->setInsertPolicy(QComboBox::NoInsert);
  Combo->completer()->setFilterMode(Qt::MatchContains);
  Combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  Combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
  Combo->setMinimumContentsLength(14);
  Combo->setToolTip(
      tr("Стандартный магнитопровод выбранной формы: выбор заполняет размеры A … G. "
         "«свой» — размеры введены вручную."));
  caption->setToolTip(Combo->toolTip());
  row->addWidget(Combo, 1);
  layout->addLayout(row);
  Parameters_label = new QLabel(this);
  Parameters_label->setObjectName("Core_parameters");
  Parameters_label->setTextFormat(Qt::PlainText);
  Parameters_label->setToolTip(
      tr("Эффективные параметры стандартного магнитопровода (расчёт по IEC 60205) рядом с "
         "сечением, окном и длиной средней линии, по которым считает программа; в скобках "
         "отношение программного значения к эффективному"));
  // Room for the four lines is kept while the label is hidden, so that the
  // form keeps its size and the window fitted at start never has to scroll.
  Parameters_label->setMinimumHeight(4 * Parameters_label->fontMetrics().lineSpacing());
  Parameters_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QSizePolicy policy = Parameters_label->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  Parameters_label->setSizePolicy(policy);
  layout->addWidget(Parameters_label);

  auto choose = [this](int item) {
    if (Showing || item < 0) return;
    const QVariant item_data = Combo->itemData(item);
    if (!item_data.isValid()) return;
    const int index = item_data.toInt();
    if (index >= 0 && index < static_cast<int>(Cores.Cores.size()))
      emit Core_chosen(Cores.Cores[static_cast<std::size_t>(index)]);
  };
  connect(Combo, &QComboBox::activated, this, choose);
  setEnabled(false);
}

void TCore_chooser::Set_catalogue(TCore_catalogue catalogue) {
  Cores = std::move(catalogue);
  Filled_shape = -1;
  setEnabled(!Cores.Cores.empty());
}

void TCore_chooser::Fill(TCore_shape shape) {
  Combo->clear();
  Combo->addItem(tr(Own_core_caption));
  for (std::size_t k = 0; k < Cores.Cores.size(); ++k) {
    const TCatalogue_core& core = Cores.Cores[k];
    if (core.Shape != shape) continue;
    const TLanguage language = Installed_language();
    QStringList names;
    for (const std::string& name : core.Names)
      names << QString::fromStdString(Core_name_in(name, language));
    Combo->addItem(QString::fromStdString(Core_name_in(core, language)), static_cast<int>(k));
    // Every name of the core is shown in its tooltip and found by the search.
    Combo->setItemData(Combo->count() - 1, names.join(", "), Qt::ToolTipRole);
  }
  Filled_shape = shape;
}

void TCore_chooser::Show(const TMain_form& form, char separator) {
  Showing = true;
  if (Filled_shape != form.Core_shape()) Fill(form.Core_shape());
  const TCatalogue_core* core = Catalogue_core_of_form(Cores, form, separator);
  int item = 0;
  if (core) item = Combo->findData(static_cast<int>(core - Cores.Cores.data()));
  Combo->setCurrentIndex(std::max(item, 0));
  if (Combo->lineEdit()) Combo->lineEdit()->setText(Combo->itemText(std::max(item, 0)));

  if (!core) {
    Parameters_label->clear();
    Parameters_label->hide();
  } else {
    const TEffective_parameters p = Effective_parameters(core->Shape, core->Dimensions);
    const TProgram_core_figures own = Program_core_figures(core->Shape, core->Dimensions);
    const double Ae = p.Area / 100, le = p.Length / 10, Ve = p.Volume / 1000;  // cm², cm, cm³
    QString text =
        tr("Ae = %1 см², сечение в расчёте %2 см² (%3)\n"
           "le = %4 см, средняя линия в расчёте %5 см (%6)\n"
           "Ve = %7 см³, объём в расчёте %8 см³ (%9); окно %10 см²")
            .arg(Number(Ae, 3, separator), Number(own.Core_area, 3, separator),
                 Number(own.Core_area / Ae, 2, separator), Number(le, 2, separator),
                 Number(own.Path_length, 2, separator), Number(own.Path_length / le, 2, separator),
                 Number(Ve, 2, separator), Number(own.Core_volume, 2, separator))
            .arg(Number(own.Core_volume / Ve, 2, separator), Number(own.Window_area, 3, separator));
    if (core->Datasheet)
      text += tr("\nпо паспорту: Ae = %1 см², le = %2 см, Ve = %3 см³")
                  .arg(Number(core->Datasheet->Area / 100, 3, separator),
                       Number(core->Datasheet->Length / 10, 2, separator),
                       Number(core->Datasheet->Volume / 1000, 2, separator));
    Parameters_label->setText(text);
    Parameters_label->show();
  }
  Showing = false;
}

}  // namespace korvellan
