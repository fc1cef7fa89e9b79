/*
 * Checks the import command line from both sides, with no input file opened by the tests
 * themselves. The first test parses argument lists that are accepted and reads the resulting
 * ImportOptions field by field. The second feeds in lists that must be refused and compares the
 * text of the UsageError thrown for each. The cases share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include "import_options.h"

namespace korvo::importer {
namespace {

TEST(ImportOptions, GivenEveryOptionWhenParsedThenEachLandsInItsPlace) {
  const ImportOptions o = parseImportOptions({"in.shp", "COUNTIES", "--layer", "l", "--name", "NAME", "--fields",
                                              "a,b", "--group", "STATE", "--where", "POP > 5", "--simplify", "0.01",
                                              "--keep-crs", "--keep-longitudes", "--dir", "out"});
  EXPECT_EQ(o.source.input, "in.shp");
  EXPECT_EQ(o.baseName, "COUNTIES");
  EXPECT_EQ(o.source.layer, "l");
  EXPECT_EQ(o.source.nameField, "NAME");
  // The single argument "a,b" is split at the comma into two names, kept in the order given.
  EXPECT_EQ(o.source.fields, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(o.source.groupField, "STATE");
  EXPECT_EQ(o.source.where, "POP > 5");
  EXPECT_DOUBLE_EQ(*o.source.simplifyTolerance, 0.01);
  EXPECT_TRUE(o.source.keepCrs);
  EXPECT_EQ(o.directory, "out");
  EXPECT_TRUE(o.keepLongitudes);
  EXPECT_FALSE(o.info);
  // Help stands alone: it parses without INPUT and NAME, which an ordinary import must have.
  EXPECT_TRUE(parseImportOptions({"--help"}).help);
  // With --info one positional argument is enough; the same lone INPUT without it is refused in
  // the next test.
  const ImportOptions info = parseImportOptions({"--info", "in.gpkg"});
  EXPECT_TRUE(info.info);
  EXPECT_EQ(info.source.input, "in.gpkg");
}

TEST(ImportOptions, GivenCommandLinesThatCannotRunWhenParsedThenTheReasonNamesTheFault) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // The letters a to x make 24 names, one more than the 23 allowed, so this list sits just past
  // the limit.
  const std::vector<std::string> fields24 = {"in", "N", "--fields", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x"};
  const Case cases[] = {
      {{"in.shp"}, "needs INPUT and NAME (korvo-import --help shows how)"},
      {{"in.shp", "A", "B"}, "one INPUT and one NAME only, not also \"B\""},
      {{"in.shp", "NINELETTR"}, "NAME \"NINELETTR\" must be 1 to 8 letters or digits"},
      {{"in.shp", "A_B"}, "NAME \"A_B\" must be 1 to 8 letters or digits"},
      {{"in.shp", "A", "--name"}, "--name needs a value"},
      {{"in.shp", "A", "--fields", "a,,b"}, "--fields \"a,,b\" has an empty field name"},
      {{"in.shp", "A", "--fields", "a,b,a"}, "--fields names \"a\" twice"},
      {fields24, "--fields names 24 fields, at most 23 fit in a format file"},
      {{"in.shp", "A", "--simplify", "-1"}, "--simplify needs a tolerance above 0, not \"-1\""},
      {{"in.shp", "A", "--simplify", "fine"}, "--simplify needs a tolerance above 0, not \"fine\""},
      {{"in.shp", "A", "-x"}, "unknown option \"-x\""},
      {{"--info"}, "--info needs one INPUT and nothing else to write"},
      {{"--info", "in.shp", "A"}, "--info needs one INPUT and nothing else to write"},
  };
  for (const auto& c : cases) {
    try {
      parseImportOptions(c.arguments);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining cases still run; an exception of another type would end the test.
      ADD_FAILURE() << c.message;
    } catch (const UsageError& error) {
      // The whole text is compared, so rewording a message in the parser means changing its row
      // here.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace korvo::importer
