// SPDX-License-Identifier: GPL-3.0-or-later
// The material fields of the sweep and search dialogs: a ferrite of the
// library (or none: the classic specific loss alone), and the core
// temperature its model is taken at: the one typed, or (the default, as
// korvellan-cli takes it when none is given) the temperature the transformer
// settles at in air of the temperature given.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "catalogue/material_library.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace korvellan {

// A chooser as wide as `characters` characters, however long its items are
// (so that a dialog fits a small screen); its list as wide as its longest
// item.
void Narrow_chooser(QComboBox* box, int characters);

class TExplore_material_fields : public QWidget {
  Q_OBJECT

 public:
  // name_prefix: the prefix of the fields' object names ("Sweep", "Search").
  TExplore_material_fields(std::vector<TFerrite_material> materials, const QString& name_prefix,
                           QWidget* parent = nullptr);

  QComboBox* Material_box = nullptr;
  QDoubleSpinBox* Temperature_box = nullptr;  // unless settled
  QCheckBox* Settled_box = nullptr;
  QDoubleSpinBox* Ambient_box = nullptr;  // the air's, when settled

  // The material chosen; nullptr for none.
  const TFerrite_material* Material() const;
  double Temperature() const;
  bool Settled() const;
  double Ambient() const;

 signals:
  void Changed();

 private:
  void Enable();

  std::vector<TFerrite_material> Materials;
};

}  // namespace korvellan
