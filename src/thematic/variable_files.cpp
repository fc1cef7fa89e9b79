#include "thematic/variable_files.h"

#include "common/io_error.h"

namespace korvo::thematic {

bool isTextFieldName(std::string_view item) { return item.find('$') != std::string_view::npos; }

FormatFields formatFieldsOf(std::vector<std::string> names) {
  FormatFields fields;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool text = isTextFieldName(names[i]);
    fields.textFields.push_back(text);
    if (!text && static_cast<int>(i) < kFieldKindEntries && static_cast<int>(fields.listItems.size()) < kMaxListRows) {
      fields.listItems.push_back(static_cast<int>(i));
    }
  }
  fields.names = std::move(names);
  return fields;
}

std::vector<std::string> readAllItems(platform::FileSystem& files, int fileNumber) {
  std::vector<std::string> items;
  while (!files.atEnd(fileNumber)) items.push_back(files.readItem(fileNumber));
  return items;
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
