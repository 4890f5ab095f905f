// The inquiry definitions editor JEX7: the five fields of an inquiry definition with their
// rules, its screens, the width summary while a list is typed, and the grid preview. The
// record cycle is the definitions editors' (common/definition_editor).
#pragma once

#include <string>

#include "common/definition_editor/definition_editor.h"
#include "common/definitions/definition_record.h"

namespace jex::inquiry {

class InquiryEditor : public definition_editor::DefinitionEditor {
 public:
  explicit InquiryEditor(dos::Machine& m);

 private:
  // The cycle's hooks (inquiry_editor.cpp, inquiry_screen.cpp).
  void DrawLabels() override;
  void ClearFields() override;
  void ResetRecord() override { record_ = {}; }
  void LoadRecord() override;
  void StoreRecord() override;
  void ShowRecord() override;
  void SetKey(const std::string& key) override { record_.key = key; }
  std::string Key() const override { return record_.key; }
  Rule RunField(int n) override;
  void BeforeCommandLine() override { ClearFieldBox(); }
  void ShowFieldList() override;
  void Preview() override;
  void ShowSummary() override;

  // The fields (inquiry_editor.cpp).
  Rule NameField();
  Rule TitleField();
  Rule ListField(int n);

  // Rows 12 to 16 blanked: the field list box is gone (inquiry_screen.cpp).
  void ClearFieldBox();

  definitions::InquiryDefinitionRecord record_;
  bool positions_line_ = false;  // PositionsLineFlag: row 21 shows the positions needed
};

}  // namespace jex::inquiry
