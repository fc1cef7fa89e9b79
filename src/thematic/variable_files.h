#pragma once
// The format file (".Fmt") and the data file (".Dat") of a data variable.
//
// The format file is a sequence of items; item k names field k of every data
// record. An item that contains "$" anywhere is a text field, every other item
// a numeric field; the item's text is also the name under which the field is
// listed. The data file is a sequence of items too: the first N items form
// record 0, the next N record 1, and so on, N being the number of format
// items; record r belongs to the region whose global region number is r.
// Items follow the file model's item rules (files.h): an item ends at a comma
// or a line end, a numeric one also at a blank, a quoted text may hold commas.
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace korvo::thematic {

inline constexpr int kMaxListRows = 23;
// The field-kind table has 24 entries: items after the 24th are never listed.
// They still take their places in every data record, so that the records of
// a longer format file are read in step.
inline constexpr int kFieldKindEntries = 24;

struct FormatFields {
  std::vector<std::string> names;  // the first 24 items of the format file, in order (the rest are never listed)
  std::vector<bool> textFields;    // per item: a text field
  std::vector<int> listItems;      // per list row: the index of the numeric item shown there (at most 23)
};

bool isTextFieldName(std::string_view item);

// Adds the format file's next item: only numeric fields among the first 24
// items are listed, in file order, and at most 23 of them. Only those items'
// texts are kept, so that a format file of millions of items costs a bit per
// item, not a string.
void addFormatItem(FormatFields& fields, std::string item);
FormatFields formatFieldsOf(std::vector<std::string> names);

// The fields of every item of the open file `fileNumber` (the format file).
FormatFields readFormatFields(platform::FileSystem& files, int fileNumber);

// One numeric item of a data record. An item that is not a number reads as 0;
// reading past the end of the file is still "input past end" (62).
float readNumericItem(platform::FileSystem& files, int fileNumber);

}  // namespace korvo::thematic
