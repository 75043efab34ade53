// The quoted-field record reader, the file code page and the save-name rule.
#include "io/records.h"

#include <gtest/gtest.h>

#include <array>

#include "io/codepage.h"
#include "io/savename.h"

namespace kormist {
namespace {

// Collects records until the reader returns anything other than a record. On a fault the records
// read so far are still returned, and fault and where are filled if given. They are left alone
// otherwise, so a caller that wants to see "no fault" must set them beforehand.
std::vector<Record> readAll(std::string_view bytes, std::string* fault = nullptr, int* where = nullptr) {
  RecordReader reader(bytes);
  std::vector<Record> records;
  Record record;
  for (;;) {
    const RecordReader::Result result = reader.next(record, 1000);
    if (result == RecordReader::Result::Record) {
      records.push_back(record);
      continue;
    }
    // The end of the input and a record of too many fields both leave the loop without a message;
    // only a fault has a text and a record number.
    if (result == RecordReader::Result::Fault) {
      if (fault != nullptr) *fault = reader.fault();
      if (where != nullptr) *where = reader.recordNumber();
    }
    return records;
  }
}

// A file's bytes as the program writes a text: the whole file in one coding.
std::string written(std::string_view text) {
  // The coding is settled from the list of texts given here, before any is added, so the one text
  // is passed as a list of one and then added.
  FileText file(std::span(&text, 1), text.size());
  file.add(text);
  return file.bytes();
}

// The text of a file that holds these bytes as its one quoted field (quotes doubled).
std::string read(std::string_view bytes, bool utf8 = false) {
  std::string file = utf8 ? std::string(kUtf8Bom) : std::string();
  file += '"';
  // A quote in the bytes is doubled, or it would close the field early.
  for (const char c : bytes) file += c == '"' ? std::string("\"\"") : std::string(1, c);
  file += '"';
  const std::vector<Record> records = readAll(file);
  // The closing quote ends the file without a line end, which the reader accepts. If nothing could
  // be read, the marker text makes the comparison fail with a clear message and keeps the index
  // from running into an empty list.
  return records.empty() ? "<unread>" : records[0][0].value;
}

TEST(Records, FieldsAreReadAsTheFileFormatHasThem) {
  // Nothing between two commas is still a field, so the last row has three. That row also lacks a
  // line end, which is no fault at this level; the project file check is the one that demands it.
  struct Case {
    std::string bytes;
    Record record;
  } cases[] = {
      {"1\r\n", {Field::integer(1)}},
      {"\"\"\r\n", {Field::text("")}},
      {"\"plain text\"\r\n", {Field::text("plain text")}},
      {"\"two\r\nlines\"\r\n", {Field::text("two\r\nlines")}},
      {"\"say \"\"yes\"\"\"\r\n", {Field::text("say \"yes\"")}},
      {"\"a\",\"\",\"b,c\"\r\n", {Field::text("a"), Field::text(""), Field::text("b,c")}},
      {"\"a\",,\"b\"", {Field::text("a"), Field{false, ""}, Field::text("b")}},
  };
  for (const Case& c : cases) {
    std::string fault;
    const std::vector<Record> records = readAll(c.bytes, &fault);
    EXPECT_EQ(fault, "") << c.bytes;
    ASSERT_EQ(records.size(), 1u) << c.bytes;
    EXPECT_EQ(records[0], c.record) << c.bytes;
  }
}

TEST(Records, ReadingTakesLineBreaksInsideQuotesAsText) {
  // The second record spans two line breaks and closes at the start of the following line. The
  // third ends with a lone LF and the fourth with the input itself.
  const std::vector<Record> records = readAll("1\r\n\"first\r\nsecond\r\n\"\r\n0\n\"last\"");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1][0].value, "first\r\nsecond\r\n");
  EXPECT_EQ(records[2][0].value, "0");
  EXPECT_EQ(records[3][0].value, "last");
}

TEST(Records, BadInputNamesTheRecordWhereReadingFailed) {
  // Records count from 1 and the number is that of the record that failed. In the last row the
  // lone CR after the 0 does not end record 2, so the 2 behind it counts as stray characters
  // there.
  struct Case {
    std::string data;
    int record;
    std::string fault;
  } cases[] = {
      {"1\r\n\"never closed\r\n", 2, "its quoted text has no closing quote"},
      {"\"text\"junk\r\n", 1, "unexpected characters follow its last field"},
      {"1\r\n0\r\n1\"\r\n", 3, "it holds a stray quote"},
      {"1\r\n0\r2\r\n", 2, "unexpected characters follow its last field"},
  };
  for (const Case& c : cases) {
    std::string fault;
    int where = 0;
    readAll(c.data, &fault, &where);
    EXPECT_EQ(fault, c.fault) << c.data;
    EXPECT_EQ(where, c.record) << c.data;
  }
}

// A record with more fields than the reader takes stops reading there, so a file of
// nothing but commas is never read whole.
TEST(Records, ReadingStopsAtARecordWithTooManyFields) {
  // These 1048576 commas form one single record, as no line end occurs among them.
  const std::string commas(1 << 20, ',');
  RecordReader reader(commas);
  Record record;
  EXPECT_EQ(reader.next(record, 3), RecordReader::Result::TooManyFields);
  EXPECT_EQ(record.size(), 3u);
  // The reader does not resume inside the long record; after giving up it reports the end.
  EXPECT_EQ(reader.next(record, 3), RecordReader::Result::End);
}

TEST(CodePage, TextsThatFitAreWrittenAsWindows1252) {
  EXPECT_EQ(written("plain"), "plain");
  // The euro sign and the curly quotes have single bytes in Windows-1252, 80, 93 and 94, which
  // differ from their Unicode numbers.
  EXPECT_EQ(written("caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"), "caf\xE9 \x80 \x93q\x94");
  EXPECT_EQ(read("caf\xE9 \x80 \x93q\x94"), "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D");
}

TEST(CodePage, EveryByteSurvivesAReadAndAWrite) {
  std::string all;
  // The counter is an int so that it can reach 256 and end the loop. The range takes in 81, 8D,
  // 8F, 90 and 9D, to which Windows-1252 assigns no character, so these too must be read as
  // something that is written back as the same byte.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(written(read(all)), all);
}

TEST(CodePage, TextsOutsideTheCodePageAreWrittenAsUtf8WithAMark) {
  const std::string greek = "\xCE\xB1\xCE\xB2 \xE2\x89\xA4 5";  // alpha beta <= 5
  const std::string bytes = written(greek);
  EXPECT_EQ(bytes, std::string(kUtf8Bom) + greek);
  EXPECT_EQ(read(greek, true), greek);
  // One text that does not fit makes the whole file UTF-8, the others with it.
  const std::array<std::string_view, 2> texts = {"caf\xC3\xA9", "\xCE\xA9"};
  // Only the first text is added, and it would fit as the single byte E9. The omega in the list is
  // enough to have it written in UTF-8.
  FileText file(texts, 0);
  file.add(texts[0]);
  EXPECT_EQ(file.bytes(), std::string(kUtf8Bom) + "caf\xC3\xA9");
}

TEST(CodePage, MalformedUtf8AfterTheMarkIsTakenByteByByte) {
  // A byte that starts no valid sequence is taken as its Windows-1252 character, and reading goes
  // on at the next byte. So C3 at the end becomes the letter of number C3, written C3 83, and the
  // 80 inside the surrogate becomes a euro sign. In the last row 93 becomes a curly quote, while
  // the three good bytes after it stay one character.
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"ok \xC3\xA9", "ok \xC3\xA9"},
      {"cut \xC3", "cut \xC3\x83"},                        // a lead byte at the end
      {"\xC3\"q", "\xC3\x83\"q"},                          // a lead byte before ASCII
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                    // overlong
      {"\xED\xA0\x80x", "\xC3\xAD\xC2\xA0\xE2\x82\xACx"},  // a surrogate
      {"\x93\xE2\x82\xAC", "\xE2\x80\x9C\xE2\x82\xAC"},    // a stray byte, then a euro sign
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.bytes, true), c.text) << c.bytes;
}

TEST(CodePage, ACharacterPastAsciiIsFoundAtEveryPlaceInALongText) {
  // The accented byte moves from the first place to the last of a text of 20 bytes, since before
  // and after add up to 19. A scan that passes over ASCII in blocks must notice it at the start,
  // the middle and the end of a block.
  for (size_t at = 0; at < 20; ++at) {
    const std::string before(at, 'x'), after(19 - at, 'y');
    const std::string bytes = before + "\xE9" + after;
    const std::string text = before + "\xC3\xA9" + after;
    EXPECT_EQ(read(bytes), text) << at;
    EXPECT_EQ(written(text), bytes) << at;
    EXPECT_EQ(written(before + "\xCE\xB1" + after), std::string(kUtf8Bom) + before + "\xCE\xB1" + after)
        << at;
  }
}

TEST(SaveName, OnlyTheFileNameIsCutAtItsFirstDot) {
  // The cut is at the first dot, so "a.b.c" keeps only "a". Dots in folder names do not count:
  // "/home/ann.lee/plan" keeps its path whole.
  struct Case {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"plan", "plan.prj"},
      {"plan.txt", "plan.prj"},
      {"a.b.c", "a.prj"},
      {"plan.", "plan.prj"},
      {"/home/ann.lee/plan", "/home/ann.lee/plan.prj"},
      {"/home/ann.lee/plan.old.txt", "/home/ann.lee/plan.prj"},
      {"~/.local/share/p", "~/.local/share/p.prj"},
      {"dir.d/sub/x.prj", "dir.d/sub/x.prj"},
  };
  for (const Case& c : cases) EXPECT_EQ(saveNameFor(c.chosen, "prj"), c.written) << c.chosen;
  EXPECT_EQ(saveNameFor("/tmp/a.b/plan.doc", "txt"), "/tmp/a.b/plan.txt");
}

}  // namespace
}  // namespace kormist
