// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a sweep: one group of results against the swept input. A point
// whose calculation ended on an error is a gap in every line and a red mark
// on the axis whose message shows when the pointer rests on it.
#pragma once

#include <QChartView>
#include <QString>
#include <vector>

#include "explore/sweep.h"

class QGraphicsSimpleTextItem;
class QScatterSeries;
class QLineSeries;

namespace korvellan {

struct TPlot_group {
  QString Title;               // the chart's and the value axis's title
  std::vector<int> Figures;    // indices into the sweep's results (TFigure)
  std::vector<QString> Names;  // the legend name of each
  // The least value of the first figure marked, with its value and the
  // swept input's there as the mark's label (the total of a loss group).
  bool Mark_minimum = false;
  QString Unit{};  // of the values, in the mark's label
};

// The groups offered to the user, in order: efficiency, losses, window fill,
// primary current, Rac/Rdc, core mass, output deviation; then, for a sweep
// with a material, the losses and efficiency by its model, the peak
// induction, the saturation margin, the losses at the temperature the
// transformer settles at, its temperature rise and the leakage inductance.
// The loss groups mark the least total loss.
const std::vector<TPlot_group>& Plot_groups();
constexpr int Classic_plot_group_count = 7;

class TSweep_chart : public QChartView {
  Q_OBJECT

 public:
  explicit TSweep_chart(QWidget* parent = nullptr);

  // Draws group number `group` of Plot_groups() for the sweep; x_title names
  // the swept input.
  void Show(const TSweep& sweep, const QString& x_title, int group);

  // The lines drawn for figure index `line` of the group: each unbroken run
  // of completed points is one series.
  std::vector<QLineSeries*> Lines(int line) const;
  QScatterSeries* Error_marks() const { return Errors; }
  // The mark of the least value of a group that marks it (nullptr when it
  // does not, or no point completed); its name is its label.
  QScatterSeries* Minimum_mark() const { return Minimum; }
  // Its value with its unit, drawn inside the plot area beside the mark.
  QGraphicsSimpleTextItem* Minimum_label() const { return Minimum_text; }
  // The message of the error mark at the swept value x (empty if none).
  QString Message_at(qreal x) const;
  // The message of the error mark under a point of the view (empty if none).
  QString Message_near(const QPoint& position) const;

  // The chart as an SVG file; false if it could not be written.
  bool Save_svg(const QString& file_name);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void Place_minimum_label();

  const TSweep* Sweep = nullptr;
  std::vector<std::vector<QLineSeries*>> Series;  // per figure of the group
  QScatterSeries* Errors = nullptr;
  QScatterSeries* Minimum = nullptr;
  QGraphicsSimpleTextItem* Minimum_text = nullptr;  // a child of the chart
  std::vector<std::pair<qreal, QString>> Error_messages;
};

}  // namespace korvellan
