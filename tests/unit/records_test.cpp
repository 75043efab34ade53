// The quoted-field record codec, the file code page and the save-name rule.
#include "app/records.h"

#include <gtest/gtest.h>

#include <random>

#include "app/codepage.h"
#include "app/savename.h"

namespace kormist {
namespace {

TEST(Records, FieldsAreWrittenAsTheFileFormatHasThem) {
  struct Case {
    Record record;
    std::string written;
  } cases[] = {
      {{Field::integer(1)}, "1\r\n"},
      {{Field::text("")}, "\"\"\r\n"},
      {{Field::text("plain text")}, "\"plain text\"\r\n"},
      {{Field::text("two\r\nlines")}, "\"two\r\nlines\"\r\n"},
      {{Field::text("say \"yes\"")}, "\"say \"\"yes\"\"\"\r\n"},
      {{Field::text("a"), Field::text(""), Field::text("b,c")}, "\"a\",\"\",\"b,c\"\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encodeRecord(c.record), c.written);
    const Parsed back = parseRecords(c.written);
    ASSERT_FALSE(back.error) << c.written;
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_EQ(back.records[0], c.record) << c.written;
  }
}

TEST(Records, ReadingTakesLineBreaksInsideQuotesAsText) {
  const Parsed parsed = parseRecords("1\r\n\"first\r\nsecond\r\n\"\r\n0\n\"last\"");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.records.size(), 4u);
  EXPECT_EQ(parsed.records[1][0].value, "first\r\nsecond\r\n");
  EXPECT_EQ(parsed.records[2][0].value, "0");
  EXPECT_EQ(parsed.records[3][0].value, "last");
}

TEST(Records, BadInputNamesTheRecordWhereReadingFailed) {
  struct Case {
    std::string data;
    int record;
  } cases[] = {
      {"1\r\n\"never closed\r\n", 2},
      {"\"text\"junk\r\n", 1},
      {"1\r\n0\r\n1\"\r\n", 3},
  };
  for (const Case& c : cases) {
    const Parsed parsed = parseRecords(c.data);
    ASSERT_TRUE(parsed.error) << c.data;
    EXPECT_EQ(parsed.error->record, c.record) << c.data;
  }
}

TEST(CodePage, TextsThatFitAreWrittenAsWindows1252) {
  EXPECT_EQ(encodeFileText("plain"), "plain");
  EXPECT_EQ(encodeFileText("caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"), "caf\xE9 \x80 \x93q\x94");
  EXPECT_EQ(decodeFileText("caf\xE9 \x80 \x93q\x94"), "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D");
}

TEST(CodePage, EveryByteSurvivesAReadAndAWrite) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(encodeFileText(decodeFileText(all)), all);
}

TEST(CodePage, TextsOutsideTheCodePageAreWrittenAsUtf8WithAMark) {
  const std::string greek = "\xCE\xB1\xCE\xB2 \xE2\x89\xA4 5";  // alpha beta <= 5
  const std::string bytes = encodeFileText(greek);
  EXPECT_EQ(bytes, std::string(kUtf8Bom) + greek);
  EXPECT_EQ(decodeFileText(bytes), greek);
}

TEST(CodePage, MalformedUtf8AfterTheMarkIsTakenByteByByte) {
  const std::string mark(kUtf8Bom);
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {mark + "ok \xC3\xA9", "ok \xC3\xA9"},
      {mark + "cut \xC3", "cut \xC3\x83"},                        // a lead byte at the end
      {mark + "\xC3\"q", "\xC3\x83\"q"},                          // a lead byte before ASCII
      {mark + "\xC0\xAF", "\xC3\x80\xC2\xAF"},                    // overlong
      {mark + "\xED\xA0\x80x", "\xC3\xAD\xC2\xA0\xE2\x82\xACx"},  // a surrogate
      {mark + "\x93\xE2\x82\xAC", "\xE2\x80\x9C\xE2\x82\xAC"},    // a stray byte, then a euro sign
  };
  for (const Case& c : cases) EXPECT_EQ(decodeFileText(c.bytes), c.text) << c.bytes;
}

TEST(CodePage, ACharacterPastAsciiIsFoundAtEveryPlaceInALongText) {
  for (size_t at = 0; at < 20; ++at) {
    const std::string before(at, 'x'), after(19 - at, 'y');
    const std::string bytes = before + "\xE9" + after;
    const std::string text = before + "\xC3\xA9" + after;
    EXPECT_EQ(decodeFileText(bytes), text) << at;
    EXPECT_EQ(encodeFileText(text), bytes) << at;
    EXPECT_EQ(encodeFileText(before + "\xCE\xB1" + after),
              std::string(kUtf8Bom) + before + "\xCE\xB1" + after)
        << at;
  }
}

TEST(Records, AFileReadsAsItsDecodedTextDoes) {
  const std::string mark(kUtf8Bom);
  const std::string cases[] = {
      "1\r\n\"caf\xE9 \"\"\x93q\x94\"\"\"\r\n\"two\r\nlines\"\r\n",
      "0,\"a\",\"\"\n\"last \x80\"",
      mark + "\"\xCE\xB1\xC3\",\"\xE2\x82\"\"x\"\r\n",
      "1\r\n\"never closed \xE9\r\n",
      "\"text\"junk\xE9\r\n",
      "1\xE9\"\r\n",
      "",
  };
  for (const std::string& bytes : cases) {
    const Parsed whole = parseRecords(decodeFileText(bytes));
    const Parsed file = parseFileRecords(bytes);
    EXPECT_EQ(file.records, whole.records) << bytes;
    ASSERT_EQ(file.error.has_value(), whole.error.has_value()) << bytes;
    if (whole.error) {
      EXPECT_EQ(file.error->record, whole.error->record) << bytes;
      EXPECT_EQ(file.error->reason, whole.error->reason) << bytes;
    }
  }
}

// The reader takes sixteen bytes at a time, so quotes, line breaks and characters of
// several bytes are put at every place around those blocks, in texts of every length up
// to a few blocks, as the program's own text and through both file codings.
TEST(Records, TextsOfEveryLengthAndMixReadBackExactly) {
  const std::vector<std::string> pieces = {"a", "b", "\"", "\"\"", "\r\n", ",", "\xC3\xA9", "\xE2\x82\xAC",
                                           "\xE2\x80\x9C", "\xF0\x9F\x98\x80", "\xCE\xB1", " "};
  std::mt19937 random(20261222);
  for (int round = 0; round < 4000; ++round) {
    Record record;
    const int fields = 1 + static_cast<int>(random() % 3);
    bool fits = true;
    for (int f = 0; f < fields; ++f) {
      std::string text;
      const int length = static_cast<int>(random() % 90);
      while (static_cast<int>(text.size()) < length) {
        const std::string& piece = pieces[random() % pieces.size()];
        if (round % 2 == 0 && (piece == "\xF0\x9F\x98\x80" || piece == "\xCE\xB1")) continue;  // fits the code page
        text += piece;
      }
      record.push_back(f == 1 && random() % 4 == 0 ? Field::integer(random() % 1000) : Field::text(text));
      fits = fits && fitsCodePage(record.back().value);
    }
    const std::string written = encodeRecord(record) + encodeRecord({Field::text("next")});
    const Parsed asText = parseRecords(written);
    ASSERT_FALSE(asText.error) << written;
    ASSERT_EQ(asText.records.size(), 2u) << written;
    EXPECT_EQ(asText.records[0], record) << written;

    const std::string bytes = encodeFileText(written);
    EXPECT_EQ(bytes.starts_with(kUtf8Bom), !fits) << written;
    const Parsed asFile = parseFileRecords(bytes);
    ASSERT_FALSE(asFile.error) << written;
    EXPECT_EQ(asFile.records, asText.records) << written;
  }
}

// Large texts are found first and decoded afterwards, on several threads when the file
// holds megabytes of them: each must still land in its own record and field, whole,
// in both codings, also when a later record is bad.
TEST(Records, LargeTextsComeBackInTheirPlaces) {
  const auto textOf = [](size_t bytes, int tag) {
    const std::string line = "text " + std::to_string(tag) + ": \"caf\xC3\xA9\" \xE2\x82\xAC, \xC2\xB0\r\n";
    std::string text;
    while (text.size() < bytes) text += line;
    return text;
  };
  for (const size_t bytes : {size_t{70} << 10, size_t{700} << 10}) {  // one thread, several
    for (const bool foreign : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes) + (foreign ? " UTF-8" : " Windows-1252"));
      std::vector<Record> records = {{Field::integer(1)}};
      for (int i = 0; i < 6; ++i) {
        Field large = Field::text(textOf(bytes + i, i) + (foreign && i == 3 ? "\xCE\xA9" : ""));
        Field small = Field::text("small " + std::to_string(i));
        records.push_back(i % 2 == 0 ? Record{large, small} : Record{small, large});
      }
      std::string written;
      for (const Record& record : records) written += encodeRecord(record);
      const Parsed back = parseFileRecords(encodeFileText(written));
      ASSERT_FALSE(back.error);
      EXPECT_TRUE(back.records == records);

      // A bad record after them: the records before it come back as they were.
      const Parsed bad = parseFileRecords(encodeFileText(written + "\"open"));
      ASSERT_TRUE(bad.error);
      EXPECT_EQ(bad.error->record, 8);
      EXPECT_TRUE(bad.records == records);
    }
  }
}

// Any bytes at all, with and without the mark of a UTF-8 file, read as their decoded text does.
TEST(Records, AnyBytesReadAsTheirDecodedTextDoes) {
  const char alphabet[] = {'"', '"', '"', 'x', ',', '\r', '\n', '\x80', '\x9D', '\xE9', '\xC3', '\xA9',
                           '\xE2', '\x82', '\xAC', '\xF0', '\x9F', '\xED', '\xA0', '\xFF', '1'};
  std::mt19937 random(7);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = round % 3 == 0 ? std::string(kUtf8Bom) : std::string();
    bytes += '"';
    const int length = static_cast<int>(random() % 100);
    for (int i = 0; i < length; ++i) bytes += alphabet[random() % sizeof alphabet];
    const Parsed whole = parseRecords(decodeFileText(bytes));
    const Parsed file = parseFileRecords(bytes);
    ASSERT_EQ(file.records, whole.records) << bytes;
    ASSERT_EQ(file.error.has_value(), whole.error.has_value()) << bytes;
    if (whole.error) {
      EXPECT_EQ(file.error->record, whole.error->record) << bytes;
      EXPECT_EQ(file.error->reason, whole.error->reason) << bytes;
    }
  }
}

TEST(SaveName, OnlyTheFileNameIsCutAtItsFirstDot) {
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
