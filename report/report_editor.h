// The report definitions editor JEX4: the nine fields of a report definition with their
// rules, its screens, the column summary while a list is typed, and the layout preview.
// The record cycle is the definitions editors' (common/definition_editor).
#pragma once

#include <string>

#include "common/definition_editor/definition_editor.h"
#include "common/definitions/column_layout.h"
#include "common/definitions/definition_record.h"

namespace jex::report {

class ReportEditor : public definition_editor::DefinitionEditor {
 public:
  explicit ReportEditor(dos::Machine& m);

 private:
  // The cycle's hooks (report_editor.cpp, report_screen.cpp).
  void DrawLabels() override;
  void ClearFields() override;
  void ResetRecord() override { record_ = {}; }
  void LoadRecord() override;
  void StoreRecord() override;
  void ShowRecord() override;
  void SetKey(const std::string& key) override { record_.key = key; }
  std::string Key() const override { return record_.key; }
  Rule RunField(int n) override;
  void BeforeCommandLine() override;
  void ShowFieldList() override;
  void Preview() override;
  void ShowSummary() override;

  // The fields (report_editor.cpp).
  Rule NameField();
  Rule TitleField();
  Rule StyleField();
  Rule MarginField();
  Rule ListField(int n);
  // Draws the field list box when a list field begins, unless it is shown.
  void FieldListBoxForList();

  // Screens (report_screen.cpp): the labels 01 to 05, the whole upper screen drawn again
  // (the field list box is gone).
  void DrawUpperLabels();
  void RedrawReportScreen();
  // The layout of the print list being typed (field 06) or of the stored one.
  definitions::ColumnLayout CurrentLayout() const;

  definitions::ReportDefinitionRecord record_;
  bool box_shown_ = false;      // the field list box covers rows 6-11
  bool live_layout_ = false;    // LiveLayoutFlag: field 06 is being typed
  bool width_warning_ = false;  // row 25 holds the warning of a layout wider than the line
};

}  // namespace jex::report
