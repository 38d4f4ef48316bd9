// SPDX-License-Identifier: GPL-3.0-or-later
// The second report of a calculation: one UTF-8 HTML page with the inputs,
// every result grouped as in the results table, the messages, the drawing of
// the winding build and the loss chart. Plain text; the PDF is this page
// printed by the window or by the command-line tool.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "report/output_voltages.h"
#include "report/results_table.h"

namespace korvellan {

class TMain_form;

struct TReport_message {
  bool Error = false;
  std::string Text;
};

struct THtml_report {
  std::string Title;                                       // the program and its version
  std::vector<std::pair<std::string, std::string>> Inputs;  // caption, value as typed
  bool Calculated = false;                                 // false: the results are left out
  TResults_table Table;
  std::vector<TReport_message> Messages;
  std::string Drawing_svg;  // empty: no drawing
  std::string Chart_svg;    // empty: no chart
};

// How the pictures go into the page: inline SVG for a browser, or <img>
// elements naming Drawing_image and Chart_image, for a renderer that is given
// the images under those names.
struct THtml_pictures {
  bool Inline = true;
  std::string Drawing_image = "drawing.png";
  std::string Chart_image = "chart.png";
};

std::string Html_report_text(const THtml_report& report,
                             const THtml_pictures& pictures = THtml_pictures{});

// The messages of a calculation, then the warnings about the output voltages
// as built.
std::vector<TReport_message> Report_messages(const TOutcome& outcome, const TAs_built& as_built,
                                             char decimal_separator,
                                             TLanguage language = TLanguage::Russian);

// The report of the form's last calculation (of its inputs alone when there
// is none); the tables and texts with the decimal separator given. With the
// assessment of a named material the results table ends with its group.
THtml_report Html_report_of(const TMain_form& form, char decimal_separator,
                            const TAssessment* assessment = nullptr);

// Text with &, <, > and " written as entities.
std::string Html_escaped(const std::string& text);

}  // namespace korvellan
