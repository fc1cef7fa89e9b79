#include "thematic/variable_files.h"

#include "common/io_error.h"

namespace korvo::thematic {

bool isTextFieldName(std::string_view item) { return item.find('$') != std::string_view::npos; }

void addFormatItem(FormatFields& fields, std::string item) {
  const int index = static_cast<int>(fields.textFields.size());
  const bool text = isTextFieldName(item);
  fields.textFields.push_back(text);
  if (index >= kFieldKindEntries) return;
  if (!text && static_cast<int>(fields.listItems.size()) < kMaxListRows) fields.listItems.push_back(index);
  fields.names.push_back(std::move(item));
}

FormatFields formatFieldsOf(std::vector<std::string> names) {
  FormatFields fields;
  for (std::string& name : names) addFormatItem(fields, std::move(name));
  return fields;
}

FormatFields readFormatFields(platform::FileSystem& files, int fileNumber) {
  FormatFields fields;
  while (!files.atEnd(fileNumber)) addFormatItem(fields, files.readItem(fileNumber));
  return fields;
}

float readNumericItem(platform::FileSystem& files, int fileNumber) {
  // The file model refuses an item that is no number with 62, as it refuses
  // reading past the end. Past the end stays an error; a bad item, already
  // taken from the file when it is refused, reads as 0.
  if (files.atEnd(fileNumber)) return files.readNumber(fileNumber);
  try {
    return files.readNumber(fileNumber);
  } catch (const common::IoError& error) {
    if (error.number() != common::kInputPastEnd) throw;
    return 0.0f;
  }
}

}  // namespace korvo::thematic
