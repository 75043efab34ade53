#include "app/records.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "app/codepage.h"
#include "app/codepage_tables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kormist {

namespace {

// Appends the field as written, each quote of a text doubled, copying the text in runs.
void appendQuoted(std::string& out, std::string_view text) {
  putQuoted(text, [&out](std::string_view piece) { out.append(piece); });
}

void appendField(std::string& out, const Field& field) {
  if (field.quoted)
    appendQuoted(out, field.value);
  else
    out += field.value;
}

// The room a field takes as written, counting quotes as two plus their share of doubles.
size_t roomFor(const Field& field) {
  return field.value.size() + (field.quoted ? field.value.size() / 16 + 2 : 0);
}

}  // namespace

std::string encodeField(const Field& field) {
  std::string out;
  out.reserve(roomFor(field));
  appendField(out, field);
  return out;
}

std::string encodeRecord(const Record& record) {
  std::string out;
  size_t room = 2 + record.size();
  for (const Field& field : record) room += roomFor(field);
  out.reserve(room);
  for (size_t i = 0; i < record.size(); ++i) {
    if (i > 0) out += ',';
    appendField(out, record[i]);
  }
  out += "\r\n";
  return out;
}

namespace {

// How the bytes of a quoted text become the program's text. Each way says which bytes
// need more than a copy (besides the quote, which always does) and what they become.
//
// Text: the data is the program's own UTF-8 already; only doubled quotes are undone.
struct AsText {
  static constexpr bool kHighBytesAreEvents = false;
  static size_t expand(const char* p, const char*, char* o, size_t& written) {
    *o = *p;
    written = 1;
    return 1;
  }
};

// A Windows-1252 file: each byte past ASCII becomes its character's UTF-8 form.
struct FromCodePage {
  static constexpr bool kHighBytesAreEvents = true;
  static size_t expand(const char* p, const char*, char* o, size_t& written) {
    const auto b = static_cast<unsigned char>(*p);
    std::memcpy(o, codepage::kUtf8Of.bytes[b].data(), 4);
    written = codepage::kUtf8Of.length[b];
    return 1;
  }
};

// A UTF-8 file: a well-formed character stays as it is; a byte that is not part of one
// is taken as its Windows-1252 character, so the program only ever holds well-formed text.
struct FromUtf8File {
  static constexpr bool kHighBytesAreEvents = true;
  static size_t expand(const char* p, const char* end, char* o, size_t& written) {
    char32_t c = 0;
    const size_t len = codepage::utf8Length(p, end, c);
    if (len != 0) {
      std::memcpy(o, p, len);
      written = len;
      return len;
    }
    return FromCodePage::expand(p, end, o, written);
  }
};

// Room for what one step of decodeQuoted may write past the text so far.
constexpr size_t kSlack = 128;

// The room decodeQuoted first makes for a text of so many bytes: that many, an eighth
// more when characters grow (a code page byte past ASCII takes two or three bytes in
// UTF-8), and the slack.
template <typename Coding>
size_t decodedRoom(size_t bytes) {
  return bytes + (Coding::kHighBytesAreEvents ? bytes / 8 : 0) + kSlack;
}

// Decodes the quoted text that starts at data[pos] (just after its opening quote) into
// out and returns the position of its closing quote, or npos when it has none. Sixteen
// bytes are looked at together: runs with no quote (and, when the coding says so, no
// byte past ASCII) are copied whole. The text is written straight into out, made as
// long as decodedRoom of the rest of the data first and longer when that is not enough.
template <typename Coding>
size_t decodeQuoted(std::string_view data, size_t pos, std::string& out) {
  const char* p = data.data() + pos;
  const char* const end = data.data() + data.size();
  out.clear();
  out.resize(decodedRoom<Coding>(data.size() - pos));
  char* o = out.data();
  const auto room = [&] {
    if (static_cast<size_t>(out.data() + out.size() - o) >= kSlack) return;
    const size_t used = static_cast<size_t>(o - out.data());
    out.resize(out.size() * 2);
    o = out.data() + used;
  };
  const auto finish = [&](const char* quote) {
    out.resize(static_cast<size_t>(o - out.data()));
    return static_cast<size_t>(quote - data.data());
  };
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  unsigned skip = 0;  // bytes at the start of this block already taken by the block before
  // A block reads up to 32 bytes ahead: its 16 and the copy of a run that starts in it.
  while (end - p >= 32) {
    room();
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    unsigned events = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote)));
    if constexpr (Coding::kHighBytesAreEvents) events |= static_cast<unsigned>(_mm_movemask_epi8(block));
    events &= 0xFFFFu << skip;
    unsigned last = skip;  // the first byte of the block not yet written
    while (events != 0) {
      const auto i = static_cast<unsigned>(__builtin_ctz(events));
      // The run before the event, copied sixteen bytes at a time; only i - last count.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last)));
      o += i - last;
      if (p[i] == '"') {
        if (p[i + 1] != '"') return finish(p + i);
        *o++ = '"';  // a doubled quote stands for one
        last = i + 2;
      } else {
        size_t written = 0;
        last = i + static_cast<unsigned>(Coding::expand(p + i, end, o, written));
        o += written;
      }
      events &= last >= 16 ? 0u : 0xFFFFu << last;
    }
    if (last < 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last)));
      o += 16 - last;
      skip = 0;
    } else {
      skip = last - 16;
    }
    p += 16;
  }
  p += skip;
#endif
  // The rest byte by byte.
  while (p < end) {
    room();
    const auto b = static_cast<unsigned char>(*p);
    if (b == '"') {
      if (p + 1 == end || p[1] != '"') return finish(p);
      *o++ = '"';
      p += 2;
    } else if (b < 0x80 || !Coding::kHighBytesAreEvents) {
      *o++ = static_cast<char>(b);
      ++p;
    } else {
      size_t written = 0;
      p += Coding::expand(p, end, o, written);
      o += written;
    }
  }
  out.clear();
  return std::string_view::npos;
}

// The position of the closing quote of the quoted text that starts at data[pos], or
// npos: the first quote that is not doubled. Only quotes are looked at, sixteen bytes at
// a time, so this runs far faster than decoding.
size_t findClosingQuote(std::string_view data, size_t pos) {
  const char* p = data.data() + pos;
  const char* const end = data.data() + data.size();
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  unsigned skip = 0;  // the first byte of the block is the second quote of a pair
  while (end - p >= 17) {
    unsigned quotes = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), quote)));
    quotes &= 0xFFFFu << skip;
    skip = 0;
    while (quotes != 0) {
      const auto i = static_cast<unsigned>(__builtin_ctz(quotes));
      if (p[i + 1] != '"') return static_cast<size_t>(p + i - data.data());
      if (i == 15) {
        skip = 1;
        break;
      }
      quotes &= 0xFFFFu << (i + 2);
    }
    p += 16;
  }
  p += skip;
#endif
  for (; p < end; ++p) {
    if (*p != '"') continue;
    if (p + 1 == end || p[1] != '"') return static_cast<size_t>(p - data.data());
    ++p;
  }
  return std::string_view::npos;
}

// The large texts of a file, decoded while the rest of it is still being read: the
// reader hands each over as soon as it has found its closing quote, and when the file
// holds megabytes, helper threads decode them meanwhile, each into a value of its own.
template <typename Coding>
class LargeTexts {
 public:
  // A text of at least this many bytes is a large one.
  static constexpr size_t kLarge = 64 << 10;

  // No file holds more large texts than it has room for, so jobs_ never needs to grow.
  explicit LargeTexts(std::string_view data) : data_(data), jobs_(data.size() / kLarge + 1) {
    if (data.size() < (2 << 20)) return;
    const size_t threads = std::min(std::max(1u, std::thread::hardware_concurrency()), 8u);
    try {
      for (size_t i = 1; i < threads; ++i) helpers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // A system that will not start another thread gets the texts decoded by fewer.
    }
  }
  ~LargeTexts() { stop(); }
  LargeTexts(const LargeTexts&) = delete;
  LargeTexts& operator=(const LargeTexts&) = delete;

  // The text that starts at data[start] and ends with the quote at data[close] goes to
  // field `field` of record `record`.
  void add(size_t record, size_t field, size_t start, size_t close) {
    Job& job = jobs_[count_];
    job = {record, field, start, close, {}};
    // Its room is set aside here, from memory this thread has used before, so that the
    // helpers make no allocations of their own.
    job.value.reserve(decodedRoom<Coding>(close - start));
    published_.store(++count_, std::memory_order_release);
  }

  // Waits for every text and puts it into its field; the texts of a record the reader
  // never finished are dropped.
  void finish(std::vector<Record>& records) {
    stop();
    for (size_t i = 0; i < count_; ++i) {
      Job& job = jobs_[i];
      if (job.record < records.size()) records[job.record][job.field].value = std::move(job.value);
    }
  }

 private:
  struct Job {
    size_t record = 0, field = 0, start = 0, close = 0;
    std::string value;
  };

  // Decodes the texts as they are handed over, until the reader is done and none is left.
  void work() {
    for (;;) {
      const size_t i = next_.fetch_add(1);
      while (i >= published_.load(std::memory_order_acquire)) {
        if (done_.load(std::memory_order_acquire) && i >= published_.load(std::memory_order_acquire)) return;
        std::this_thread::yield();
      }
      Job& job = jobs_[i];
      decodeQuoted<Coding>(data_.substr(0, job.close + 1), job.start, job.value);
    }
  }

  // The reader is done: this thread decodes what is left along with the helpers.
  void stop() {
    if (stopped_) return;
    stopped_ = true;
    done_.store(true, std::memory_order_release);
    work();
    for (std::thread& helper : helpers_) helper.join();
  }

  std::string_view data_;
  std::vector<Job> jobs_;  // never resized: the helpers read it while the reader adds
  size_t count_ = 0;
  std::atomic<size_t> published_{0};
  std::atomic<size_t> next_{0};
  std::atomic<bool> done_{false};
  bool stopped_ = false;
  std::vector<std::thread> helpers_;
};

// Reads the records of data; quoted texts are decoded by Coding, bare fields through
// appendBare(value, piece).
template <typename Coding, typename AppendBare>
Parsed parse(std::string_view data, AppendBare appendBare) {
  Parsed result;
  size_t pos = 0;
  const size_t n = data.size();
  LargeTexts<Coding> large(data);
  const auto fail = [&](std::string reason) {
    result.error = ParseError{static_cast<int>(result.records.size()) + 1, std::move(reason)};
    large.finish(result.records);
    return std::move(result);
  };

  while (pos < n) {
    Record record;
    for (;;) {
      Field field;
      if (pos < n && data[pos] == '"') {
        field.quoted = true;
        const size_t close = findClosingQuote(data, pos + 1);
        if (close == std::string_view::npos) return fail("its quoted text has no closing quote");
        if (close - pos - 1 >= LargeTexts<Coding>::kLarge) {
          large.add(result.records.size(), record.size(), pos + 1, close);
        } else {
          decodeQuoted<Coding>(data.substr(0, close + 1), pos + 1, field.value);
        }
        pos = close + 1;
      } else {
        const size_t end = data.find_first_of(",\r\n", pos);
        const size_t stop = end == std::string_view::npos ? n : end;
        appendBare(field.value, data.substr(pos, stop - pos));
        if (field.value.find('"') != std::string::npos) return fail("it holds a stray quote");
        pos = stop;
      }
      record.push_back(std::move(field));
      if (pos < n && data[pos] == ',') {
        ++pos;
        continue;
      }
      break;
    }
    if (pos < n) {
      if (data.compare(pos, 2, "\r\n") == 0) {
        pos += 2;
      } else if (data[pos] == '\n') {
        pos += 1;
      } else {
        return fail("unexpected characters follow its last field");
      }
    }
    result.records.push_back(std::move(record));
  }
  large.finish(result.records);
  return result;
}

}  // namespace

Parsed parseRecords(std::string_view data) {
  return parse<AsText>(data, [](std::string& value, std::string_view piece) { value.append(piece); });
}

Parsed parseFileRecords(std::string_view bytes) {
  bool utf8 = false;
  const std::string_view body = fileBody(bytes, utf8);
  const auto appendBare = [utf8](std::string& value, std::string_view piece) { appendFileText(value, piece, utf8); };
  return utf8 ? parse<FromUtf8File>(body, appendBare) : parse<FromCodePage>(body, appendBare);
}

}  // namespace kormist
